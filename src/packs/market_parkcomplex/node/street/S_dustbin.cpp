/*
 * Dresses the bin with a shadow and an icon, and swallows a node only if its drop point lies above
 * the base and not left of the origin, and both `mayBeBinned` and `canSwallow` agree.
 */
#include "packs/market_parkcomplex/node/street/S_dustbin.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr double kLeftMouth = 0.5;

}  // namespace

S_dustbin::S_dustbin(const Params& params) : FairBin(params, kLeftMouth) {
    _imgName = "parkcomplex/static/dustbin/1.png";
}

void S_dustbin::loadOther() {
    D::img("parkcomplex/static/dustbin/shadow.png").to(*this, -10).p(67.3, 10.3);
    D::img("parkcomplex/static/dustbin/icon.png").to(*this, 999).p(69, 13);
}

bool S_dustbin::staticJudgeNode(Movable& node) {
    // Done before the box is taken, so that a book is measured in status 2.
    if (node.isCategory("d_book")) {
        node.setNodeStatus(2);
    }
    const Point pos = dropPoint(node.getCascadeBoundingBox());
    if (pos.x < 0 || pos.y <= 0 || !mayBeBinned(node) || !canSwallow(node)) {
        return false;
    }
    drop(node, pos);
    return true;
}

}  // namespace daytrip::parkcomplex
