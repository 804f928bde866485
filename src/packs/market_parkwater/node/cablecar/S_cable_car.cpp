/*
 * Fits the shared cable car with this park's pictures, a swaying decoration and its own boarding
 * area.
 */
#include "packs/market_parkwater/node/cablecar/S_cable_car.h"

#include "host/Kit.h"
#include "packs/common/Plants.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/pool/S_wavespool.h"

namespace daytrip::parkwater {

S_cable_car::S_cable_car(const Params& params) : S_base_cable_car(params) {
    _tag = 3;
    _prePath = "parkwater/static/cablecar/";
    _btnPath = _prePath;
}

void S_cable_car::onRender() {
    S_base_cable_car::onRender();
    loadFlower();
}

void S_cable_car::loadShadow() {
    _shadow = D::img(_prePath + "shadow.png").to(*this, -1).p(243.6, 15.9);
}

void S_cable_car::loadFlower() {
    // Anchored by its top edge, so the picture hangs from y 255.
    naturalPlantBreathe(
        D::img(_prePath + "flower.png").to(*this, 1000).anchor(0.5, 1).p(211.6, 255));
}

// Only the point counts, whatever the node; it may lie up to 80 below the car's origin.
bool S_cable_car::judgeCondition(const Movable&, Point pos) const {
    return pos.x > 0 && pos.x < cw() && pos.y > -80 && pos.y < 200;
}

void S_cable_car::changeSceneBefore() {
    S_base_cable_car::changeSceneBefore();
    // Needs _wavespool to have been set on the main layer.
    mainLayer()._wavespool->stopWaveActions();
}

}  // namespace daytrip::parkwater
