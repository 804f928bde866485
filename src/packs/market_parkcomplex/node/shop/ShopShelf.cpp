/*
 * Poses the things already held when the shelf loads: glasses are scaled to 0.75, and a
 * d_tvController is turned by 90 degrees.
 */
#include "packs/market_parkcomplex/node/shop/ShopShelf.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {

void ShopShelf::initData() {
    for (Movable* node : heldItems()) {
        if (node->isCategory("d_glasses")) {
            node->scale(0.75);
        } else if (node->isCategory("d_tvController")) {
            node->_angle = 90;
            node->rotate(node->_angle);
            node->updateNodeData();
        }
    }
}

}  // namespace daytrip::parkcomplex
