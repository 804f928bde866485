/*
 * Registers itself with the main layer on render, which is how the stairs find it, and accepts
 * drops strictly inside its width at heights between 20 and 200.
 */
#include "packs/market_parkadven/node/cablecar/S_cable_car.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"

namespace daytrip::parkadven {

S_cable_car::S_cable_car(const Params& params) : S_base_cable_car(params) {
    _tag = 1;
    _btnPath = "parkadven/static/cablecar/";
}

void S_cable_car::onRender() {
    S_base_cable_car::onRender();
    mainLayer()._cableCar = this;
}

bool S_cable_car::judgeCondition(const Movable&, Point pos) const {
    return pos.x > 0 && pos.x < cw() && pos.y > 20 && pos.y < 200;
}

}  // namespace daytrip::parkadven
