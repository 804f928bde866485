#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// An unseen box over the arena's left pillar, which pushes what is dropped on it aside.
class S_bumper_car_area_mask final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bumper_car_area_mask";

    explicit S_bumper_car_area_mask(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override {}
    /// Never takes the node.
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkcomplex
