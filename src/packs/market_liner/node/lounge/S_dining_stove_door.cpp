/*
 * Answers each switch of the lid by acting on the item around its parent, so the lid has to hang
 * within the stove it serves.
 */
#include "packs/market_liner/node/lounge/S_dining_stove_door.h"

#include "host/Kit.h"

namespace daytrip::liner {

void S_dining_stove_door::onSwitched() {
    Item& stove = *itemAround(getParent());
    if (isOpen()) {
        Tool::createParticle("kaoxiangdakailz", stove).z(1000).p(stove.cw() / 2, 70).scale(0.6);
        return;
    }
    for (Movable* node : stove.heldItems()) {
        if (auto* food = node->as<DynamicNode>()) {
            food->ripening(true);
        }
    }
}

}  // namespace daytrip::liner
