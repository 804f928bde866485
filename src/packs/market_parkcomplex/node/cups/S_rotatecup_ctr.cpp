/*
 * Registers the stand with the main layer when it renders, and hands a dropped node to the cups,
 * shifting it to the floor beside the stand if they refuse it.
 */
#include "packs/market_parkcomplex/node/cups/S_rotatecup_ctr.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup.h"

namespace daytrip::parkcomplex {
namespace {

constexpr double kRightSide = 189;

}  // namespace

S_rotatecup_ctr::S_rotatecup_ctr(const Params& params) : RideController(params) {
    _categoryName = "s_rotatecup_ctr";
}

void S_rotatecup_ctr::onRender() {
    RideController::onRender();
    mainLayer()._rotatecupCtr = this;
}

Ride* S_rotatecup_ctr::targetMachine() {
    return mainLayer()._rotatecup.get();
}

bool S_rotatecup_ctr::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    if (!mainLayer()._rotatecup->staticJudgeNode(node)) {
        // Brings the drop point to 189 plus half the node's width: with a width of 60 and a drop
        // point at 100, the node moves 119 to the right.
        node.px(node.px() + kRightSide + box.width / 2 - dropPoint(box).x);
        placeFloor(node, {}, true);
    }
    return true;
}

}  // namespace daytrip::parkcomplex
