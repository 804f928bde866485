/*
 * Stands roles and small things on the shower's floor and fades its puddle in and out when
 * S_shower says so.
 */
#include "packs/market_parkwater/node/bath/S_showerroom.h"

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr Size kLargestItem{250, 300};

}  // namespace

S_showerroom::S_showerroom(const Params& params) : Cubicle(params) {
    _categoryName = TAG;
}

void S_showerroom::loadOther() {
    contentSize({300, 430});
    _water = centrePicture(*this, "bathroom/1_5", {132.5, 57.3}).scale(0.9).opacity(0).hide();
    mainLayer()._showerroom = this;
}

bool S_showerroom::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const Point foot = dropPoint(box);
    // Roles are let in at any size; a thing must be under both limits, so one exactly 250 wide is
    // refused.
    const bool fits =
        node.isRole() || (box.width < kLargestItem.width && box.height < kLargestItem.height);
    if (!fits || foot.x <= 0 || foot.x >= cw() || foot.y < 10 || foot.y >= 415) {
        return false;
    }
    standOnFloor(node, foot, node.getCascadeBoundingBox().width, 50, 240);
    return true;
}

void S_showerroom::showWater() {
    // Stopping the old actions matters: a fade-out still running from hideWater would end in
    // hideSelf and hide the puddle under running water.
    _water->stopAllActions().show().line({fadeTo(1, 255)});
}

void S_showerroom::hideWater() {
    _water->stopAllActions().line({fadeTo(3, 0), hideSelf()});
}

}  // namespace daytrip::parkwater
