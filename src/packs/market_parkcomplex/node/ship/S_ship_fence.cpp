/*
 * Draws the fence in front of its contents and lets standing roles and things wait in a narrow
 * strip behind it. A drop beyond the ends is refused, but nudged outwards first.
 */
#include "packs/market_parkcomplex/node/ship/S_ship_fence.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"

namespace daytrip::parkcomplex {

S_ship_fence::S_ship_fence(const Params& params) : StaticNode(params) {
    _categoryName = "s_ship_fence";
    _canPlaceRole = true;
}

void S_ship_fence::onRender() {
    StaticNode::onRender();
    mainLayer()._shipFence = this;
}

void S_ship_fence::loadOther() {
    contentSize({1150, 205});
    D::img("parkcomplex/background/fence/3.png")
        .to(*this, 9999)
        .p(center() + Point{0, 40})
        .scale(1.11);
}

bool S_ship_fence::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const double half = box.width / 2;
    Point pos = dropPoint(box);
    if (pos.x < 0 || pos.x > cw() - 20) {
        // Half a width further out, the node is clearer of the fence when it is judged next.
        node.px(node.px() + (pos.x < 0 ? -half : half));
        return false;
    }
    if (node._clip || (node.isRole() && !node.asRole()->isStanding())) {
        return false;
    }
    // A node 100 wide stands with its foot at x 150 to 1000 and y 10 to 30.
    Tool::limitNodePos(pos, 100 + half, 1050 - half, 10, 30);
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::parkcomplex
