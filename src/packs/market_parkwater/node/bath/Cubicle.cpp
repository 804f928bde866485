/*
 * Shrinks what the room holds and passes taps on to the curtain, if one has entered itself in
 * `_curtain`.
 */
#include "packs/market_parkwater/node/bath/Cubicle.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/bath/Curtain.h"

namespace daytrip::parkwater {

Cubicle::Cubicle(const Params& params) : StaticNode(params) {
    _canPlaceRole = true;
}

void Cubicle::initData() {
    for (Movable* node : heldItems()) {
        node->scale(kInsideScale * node->_size);
    }
}

void Cubicle::onTouchBegan2(const Touch&) {
    if (_curtain) {
        _curtain->doorEvent();
    }
}

void Cubicle::standOnFloor(Movable& node, Point foot, double width, double left, double right) {
    // Half the width is kept clear of each wall: between 0 and 300, a node 60 wide stands from 30
    // to 270.
    Tool::limitNodePos(foot, left + width / 2, right - width / 2, 30, 60);
    node.standOn(*this, {.pos = foot, .size = kInsideScale * node._size});
}

}  // namespace daytrip::parkwater
