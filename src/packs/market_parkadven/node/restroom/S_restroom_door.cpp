/*
 * Publishes the door on the main layer and copies its status to the item around its parent, once
 * at render too, so that both agree from the start.
 */
#include "packs/market_parkadven/node/restroom/S_restroom_door.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"

namespace daytrip::parkadven {

void S_restroom_door::onRender() {
    Furniture::onRender();
    mainLayer()._restroomDoor = this;
    onSwitched();
}

bool S_restroom_door::canBeTouch(Point world) const {
    return TH::isTouchNotAlpha(*this, world);
}

void S_restroom_door::onSwitched() {
    _isOpen = isOpen();
    itemAround(getParent())->_status = _status;
}

}  // namespace daytrip::parkadven
