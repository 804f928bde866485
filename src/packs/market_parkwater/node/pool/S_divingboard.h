#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The tiled ledge at the pool's left end, where roles and things can stand.
class S_divingboard final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_divingboard";

    explicit S_divingboard(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkwater
