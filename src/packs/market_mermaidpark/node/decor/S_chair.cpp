/*
 * Ties balloons to the bench and enters it as `_redChair`, through which S_chair_area passes on
 * what is dropped at its feet.
 */
#include "packs/market_mermaidpark/node/decor/S_chair.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/decor/ChildrenDayBalloon.h"

namespace daytrip::mermaidpark {
namespace {

constexpr double kSeatHeight = 62;

}  // namespace

S_chair::S_chair(const Params& params) : Furniture(params) {}

void S_chair::loadOther() {
    Furniture::loadOther();
    make<ChildrenDayBalloon>(std::vector{1, 2, 2, 1},
                             std::vector<Point>{{30, 150}, {-18, 135}, {6, 100}, {52, 96}},
                             std::vector{1.0, 0.9, 0.8, 0.75})
        .to(*this, -1)
        .p(cw() - 24, 80)
        .render();
    mainLayer()._redChair = this;
}

bool S_chair::staticJudgeNode(Movable& node, bool fromArea) {
    const Point released = node.point();
    if (fromArea) {
        // Lifts the node by the gap between its bottom and the seat: at y 300 with its bottom at
        // 290 and the seat at 352, it goes to 362.
        node.py(released.y + convertToWorldSpace({0, kSeatHeight}).y - node.getBottomY());
    }
    if (staticJudgeNode(node)) {
        return true;
    }
    // A refused node must not stay lifted.
    node.p(released);
    return false;
}

}  // namespace daytrip::mermaidpark
