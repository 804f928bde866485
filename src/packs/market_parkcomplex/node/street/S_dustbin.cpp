#include "packs/market_parkcomplex/node/street/S_dustbin.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr double kMouthY = 40;

}  // namespace

S_dustbin::S_dustbin(const Params& params) : S_baseDustbin(params) {
    _imgName = "parkcomplex/static/dustbin/1.png";
}

void S_dustbin::loadOther() {
    D::img("parkcomplex/static/dustbin/shadow.png").to(*this, -10).p(67.3, 10.3);
    D::img("parkcomplex/static/dustbin/icon.png").to(*this, 999).p(69, 13);
}

bool S_dustbin::canSwallow(const Movable& node) const {
    return node.getCascadeBoundingBox().width * 0.6 * MARKET_BG_SCALE2 < getBoundingBoxWorld().width;
}

bool S_dustbin::staticJudgeNode(Movable& node) {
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

void S_dustbin::drop(Movable& node, Point nodePos) {
    const Throw way{.mouth = {cw() * (nodePos.x < cw() / 2 ? 0.5 : 0.6), kMouthY}, .endScale = 0.5};
    // On its way down the item passes behind the bin's front.
    node.plan(
        [this, &node, mouth = way.mouth] {
            node.z(1);
            _target = mouth;
        },
        0.2);
    swallow(node, way);
}

void S_dustbin::createParticle() {
    Tool::createParticle("lajitonglz", *this).p(_target + Point{0, kMouthY}).z(2000);
}

}  // namespace daytrip::parkcomplex
