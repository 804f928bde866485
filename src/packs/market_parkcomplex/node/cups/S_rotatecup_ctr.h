#pragma once

#include "packs/market_parkcomplex/node/RideController.h"

namespace daytrip::parkcomplex {

/// The rotating cups' control stand. What is dropped on it goes to the cups, or lands beside it.
class S_rotatecup_ctr final : public RideController {
public:
    explicit S_rotatecup_ctr(const Params& params);

    void onRender() override;
    bool staticJudgeNode(Movable& node) override;
    Ride* targetMachine() override;
};

}  // namespace daytrip::parkcomplex
