/*
 * Sends what the base class refuses to the floor, unless it lies too far left.
 */
#include "packs/market_liner/node/deck/S_sunchair1.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_sunchair1::S_sunchair1(const Params& params)
    : Recliner(params, {{190, 90}, {100, 80, 100, 10}, 0, {}}) {
    _categoryName = TAG;
    _imgName = "liner/1/static/chair/3.png";
}

bool S_sunchair1::staticJudgeNode(Movable& node) {
    if (Recliner::staticJudgeNode(node)) {
        return true;
    }
    const Rect box = node.getCascadeBoundingBox();
    // The left edge decides: a box 100 wide let go at x -20 reaches -70 and is refused, at -19 it
    // is taken.
    if (dropPoint(box).x - box.width / 2 <= -70) {
        return false;
    }
    placeFloor(node);
    return true;
}

}  // namespace daytrip::liner
