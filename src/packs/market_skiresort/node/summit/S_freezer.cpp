/*
 * Refuses a node if a closed door lies on the same half as its drop point, and otherwise leaves
 * the decision to Furniture.
 */
#include "packs/market_skiresort/node/summit/S_freezer.h"

#include "host/Kit.h"

namespace daytrip::skiresort {

bool S_freezer::staticJudgeNode(Movable& node) {
    const bool onLeft = dropPoint(node.getBoundingBoxWorld()).x < cw() / 2;
    for (const Furniture* door : childrenOf<Furniture>()) {
        if ((door->px() < cw() / 2) == onLeft && !door->isOpen()) {
            return false;
        }
    }
    return Furniture::staticJudgeNode(node);
}

}  // namespace daytrip::skiresort
