#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// An invisible guard that keeps dropped things from landing behind the trampoline.
class S_trampoline_mask final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_trampoline_mask";

    explicit S_trampoline_mask(const Params& params);

    void loadOther() override { contentSize({278, 800}); }
    bool staticJudgeNode(Movable& node) override;

private:
    const std::string _dir;  ///< The side on which the trampoline is.
};

}  // namespace daytrip::parkadven
