/*
 * Drops the last held fruit to the floor on a touch, unless `_isTouch` was already set before the
 * base handler ran.
 */
#include "packs/market_parkcomplex/node/street/S_cocoTree.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {

void S_cocoTree::onTouchBegan2(const Touch& touch) {
    const bool shaking = _isTouch;
    Furniture::onTouchBegan2(touch);
    if (!shaking && !heldItems().empty()) {
        Movable& fruit = *heldItems().back();
        MivoTool::pickNode(fruit);
        placeFloor(fruit);
    }
}

}  // namespace daytrip::parkcomplex
