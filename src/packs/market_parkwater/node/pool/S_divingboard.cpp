/*
 * Builds the tiled ledge from layered pictures and settles each drop on it: narrow things that
 * land high enough are clamped to its top, drops left of it go to the floor, and the others are
 * refused with false.
 */
#include "packs/market_parkwater/node/pool/S_divingboard.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr double kWidestNode = 240;
/// What is dropped against the ledge's left side falls this much further left, clear of it.
constexpr double kSideStep = 50;

}  // namespace

S_divingboard::S_divingboard(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _imgName = picturePath("divingplatform/2");
    _canPlaceRole = true;
}

void S_divingboard::loadOther() {
    standPicture(*this, "divingplatform/3", {132.3, 6.4}).opacity(100);
    standPicture(*this, "divingplatform/4", {20.2, 28});
}

bool S_divingboard::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    Point foot = dropPoint(box);
    if (box.width < kWidestNode && foot.x > 0 && foot.x < 220 && foot.y >= 140) {
        const double half = node.getCascadeBoundingBox().width / 2;
        Tool::limitNodePos(foot, 20 + half, 200 - half, 175, 205);
        node.standOn(*this, {.pos = foot});
        return true;
    }
    // Too wide or too low a drop is refused from x 0 upwards; below 0 it goes on to the floor
    // whatever its size.
    if (foot.x >= 0) {
        return false;
    }
    node.px(node.px() - kSideStep);
    node.placeFloor();
    return true;
}

}  // namespace daytrip::parkwater
