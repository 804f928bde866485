/*
 * Sets status 2 on a book at each judged drop, then turns down drops left of its own origin and
 * settles the rest itself, either in the bin or on the floor.
 */
#include "packs/market_parkadven/node/S_dustbin.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr double kLeftMouth = 0.2;

}  // namespace

S_dustbin::S_dustbin(const Params& params) : FairBin(params, kLeftMouth) {
    _imgName = "parkadven/static/dustbin/1.png";
}

void S_dustbin::loadOther() {
    D::img("parkadven/static/dustbin/2.png").to(*this, 999).p(90.5, 44.4);
}

bool S_dustbin::staticJudgeNode(Movable& node) {
    if (node.isCategory("d_book")) {
        node.setNodeStatus(2);
    }
    const Point pos = dropPoint(node.getCascadeBoundingBox());
    if (pos.x < 0) {
        return false;
    }
    if (mayBeBinned(node) && canSwallow(node) && pos.y > 0) {
        drop(node);
    } else {
        // Also reached by a thing that may be binned but was let go at y 0 or lower.
        placeFloor(node, {}, true);
    }
    return true;
}

}  // namespace daytrip::parkadven
