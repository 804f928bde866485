#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The bench by the trampoline: it seats one role, and things can lie on it.
class S_chair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_chair";

    explicit S_chair(const Params& params);

    void loadOther() override { contentSize({270, 100}); }
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

private:
    /// Seats the role and answers where its foot goes.
    static Point dealWithRoleNode(Role& role);
};

}  // namespace daytrip::parkadven
