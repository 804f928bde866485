#include "packs/market_parkadven/node/S_dustbin.h"

#include "host/Kit.h"

namespace daytrip::parkadven {

S_dustbin::S_dustbin(const Params& params) : S_baseDustbin(params) {
    _imgName = "parkadven/static/dustbin/1.png";
}

void S_dustbin::loadOther() {
    D::img("parkadven/static/dustbin/2.png").to(*this, 999).p(90.5, 44.4);
}

bool S_dustbin::canSwallow(const Movable& node) const {
    return 0.6 * node.getCascadeBoundingBox().width * MARKET_BG_SCALE2 <
           getBoundingBoxWorld().width;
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
        placeFloor(node, {}, true);
    }
    return true;
}

void S_dustbin::drop(Movable& node) {
    const bool left = dropPoint(node.getCascadeBoundingBox()).x < cw() / 2;
    _mouth = {cw() * (left ? 0.2 : 0.6), 40};
    swallow(node, {.mouth = _mouth, .endScale = 0.5});
    // On its way down it passes behind the bin's front.
    node.plan([&node] { node.z(1); }, 0.2);
}

void S_dustbin::createParticle() {
    Tool::createParticle("lajitonglz", *this).p(_mouth + Point{0, 40}).z(2000);
}

}  // namespace daytrip::parkadven
