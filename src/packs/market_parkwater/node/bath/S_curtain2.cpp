/*
 * Ties the curtain to the fitting room around it: taps cancel the room's timer, moves update its
 * _status, and shutting starts the dressing.
 */
#include "packs/market_parkwater/node/bath/S_curtain2.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/bath/S_fittingroom.h"

namespace daytrip::parkwater {

S_curtain2::S_curtain2(const Params& params) : Curtain(params) {
    _categoryName = TAG;
}

S_fittingroom& S_curtain2::room() const {
    // Throws std::bad_cast under any other parent, and needs a parent, so the constructor must not
    // call it.
    return dynamic_cast<S_fittingroom&>(*getParent());
}

void S_curtain2::onTouchBegan2(const Touch&) {
    room()._autoAct.stop();
    doorEvent();
}

void S_curtain2::setOpenTag(int openTag) {
    Curtain::setOpenTag(openTag);
    room()._status = openTag;
}

void S_curtain2::onShut() {
    if (room().isRoleInside()) {
        room().replace();
    } else {
        room()._roleNode = nullptr;
    }
}

}  // namespace daytrip::parkwater
