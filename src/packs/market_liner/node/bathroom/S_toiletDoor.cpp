/*
 * Accepts drops near the door frame and puts them on the floor.
 */
#include "packs/market_liner/node/bathroom/S_toiletDoor.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip::liner {

S_toiletDoor::S_toiletDoor(const Params& params) : StaticNode(params) {
    _categoryName = "s_toiletDoor";
    contentSize({143.5, 512});
}

bool S_toiletDoor::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    // For other nodes than roles the limit widens lower down: at y 50 it is 90 + 20 = 110. The
    // box's left edge is what counts.
    const double bound = node.isRole() ? cw() : 90 + std::max(0.0, (90 - pos.y) * 0.5);
    if (pos.x - box.width / 2 > bound) {
        return false;
    }
    placeFloor(node);
    return true;
}

}  // namespace daytrip::liner
