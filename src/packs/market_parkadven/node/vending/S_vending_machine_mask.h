#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// An invisible guard that keeps dropped things from landing behind the vending machine.
class S_vending_machine_mask final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_vending_machine_mask";

    explicit S_vending_machine_mask(const Params& params);

    void loadOther() override { contentSize({278, 800}); }
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkadven
