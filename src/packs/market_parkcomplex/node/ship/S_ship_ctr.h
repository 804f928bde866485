#pragma once

#include "packs/market_parkcomplex/node/RideController.h"

namespace daytrip::parkcomplex {

/// The pirate ship's control stand, switched on at the first visit.
class S_ship_ctr final : public RideController {
public:
    explicit S_ship_ctr(const Params& params);

    void onRender() override;
    Ride* targetMachine() override;
};

}  // namespace daytrip::parkcomplex
