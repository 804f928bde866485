/*
 * Registers the stand with the main layer and looks the ship up there. The ship reads its rate
 * through that same pointer, so the stand must be registered before then.
 */
#include "packs/market_parkcomplex/node/ship/S_ship_ctr.h"

#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/ship/S_ship.h"

namespace daytrip::parkcomplex {

S_ship_ctr::S_ship_ctr(const Params& params) : RideController(params) {
    _categoryName = "s_ship_ctr";
    _ignoreDetect = true;
    _needShadow = false;
    _isOpen = params["isOpen"].flag(true);
}

void S_ship_ctr::onRender() {
    RideController::onRender();
    mainLayer()._shipCtr = this;
}

Ride* S_ship_ctr::targetMachine() {
    return mainLayer()._ship.get();
}

}  // namespace daytrip::parkcomplex
