/*
 * Ties a balloon to the first rope that holds nothing, and refuses it when all are taken; other
 * things are refused at once.
 */
#include "host/item/BalloonFocus.h"

#include "host/item/Balloon.h"
#include "host/item/BalloonRope.h"

namespace daytrip {

bool BalloonFocus::staticJudgeNode(Movable& node) {
    if (!node.as<Balloon>()) {
        return false;
    }
    for (BalloonRope* rope : childrenOf<BalloonRope>()) {
        if (rope->heldItems().empty()) {
            rope->tie(node);
            return true;
        }
    }
    return false;
}

}  // namespace daytrip
