/*
 * Decides where a dropped object may rest in a cabinet with two shelves. staticJudgeNode asks
 * placeToCabinet for a spot; that refuses what doesn't belong, picks the shelf by the height of
 * the drop and leaves the fit to the shelf's own method. An accepted object is laid on its side if
 * need be, placed and taken out of detection, and nodeTouchBegan undoes the turn and the detection
 * state when it is touched again.
 */
#include "packs/market_parkwater/node/shop/S_cabinet.h"

#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr double kLowerZ = 1500;
constexpr double kUpperZ = 2000;
/// Drops from this height up go to the upper shelf.
constexpr double kUpperFrom = 52;
constexpr double kUpperShelfY = 68;
constexpr double kLeft = 30;
constexpr double kRight = 230;
constexpr double kLyingAngle = -90;

Point within(Point foot, double width, double lowest, double highest) {
    // Half the width is kept free at each end, so a thing 40 wide has its foot between 50 and 210.
    Tool::limitNodePos(foot, kLeft + width / 2, kRight - width / 2, lowest, highest);
    return foot;
}

void turn(Movable& node, double angle) {
    node._angle = angle;
    node.rotate(angle);
}

}  // namespace

S_cabinet::S_cabinet(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _imgName = picturePath("drinksshop/4");
}

void S_cabinet::loadOther() {
    Tool::createParticle("bingxianglz", *this).p(cw() / 2, ch() + 20).z(kLowerZ - 1);
    standPicture(*this, "drinksshop/5", {129.1, 51.2}, kLowerZ);
    standPicture(*this, "drinksshop/6", {128.6, 10}, kLowerZ);
    Tool::createParticle("tianpinguilz", *this).p(cw() / 2, ch() - 60).z(kUpperZ - 1);
    standPicture(*this, "drinksshop/6_1", {128.6, 10}, kUpperZ);
}

void S_cabinet::initData() {
    for (Movable* node : heldItems()) {
        // Things already held at the start get the same detection state as those dropped later.
        Tool::cascadeSetIgnoreDetect(*node, true);
    }
}

bool S_cabinet::staticJudgeNode(Movable& node) {
    const std::optional<Spot> spot = placeToCabinet(node);
    if (!spot) {
        return false;
    }
    if (spot->lying) {
        turn(node, kLyingAngle);
    }
    // The spot of a lying drink is that of its base, which now points to the right.
    const bool byBase = spot->lying && node.isCategory("d_drinks");
    const Placing placing{.pos = spot->foot, .z = spot->z};
    byBase ? node.placeNode(*this, placing) : node.standOn(*this, placing);
    Tool::cascadeSetIgnoreDetect(node, true);
    return true;
}

std::optional<S_cabinet::Spot> S_cabinet::placeToCabinet(const Movable& node) const {
    const Point foot = dropPoint(node.getInteractiveBox());
    if (!node.isDynamic() || node.isCategory("d_barrel") || foot.x <= 5 || foot.x >= 245 ||
        foot.y <= 0) {
        return {};
    }
    const Rect whole = node.getCascadeBoundingBox();
    const Size size{whole.width, whole.height};
    return foot.y < kUpperFrom ? onLowerShelf(node, foot, size) : onUpperShelf(node, foot, size);
}

std::optional<S_cabinet::Spot> S_cabinet::onLowerShelf(const Movable& node, Point foot, Size size) {
    const auto [w, h] = size;
    const bool tall = h > w;
    // A tall thing will lie down, so its width is what must fit under the upper shelf; anything
    // else is judged by its height.
    if (tall ? w >= 50 : h >= 70) {
        return {};
    }
    if (tall && node.isCategory("d_drinks")) {
        // A lying drink reaches to the left of its base by its full height, so one 80 tall has its
        // base between 110 and 230. The base's middle is half the width above the underside, which
        // is why the depth adds that half back.
        Tool::limitNodePos(foot, kLeft + h, kRight, 20 + w / 2, 30);
        return Spot{foot, kLowerZ - foot.y + w / 2, true};
    }
    foot = within(foot, tall ? h : w, 15, 30);
    // A lower foot gives a higher z, so things nearer the front cover those behind.
    return Spot{foot, kLowerZ - foot.y, tall};
}

std::optional<S_cabinet::Spot> S_cabinet::onUpperShelf(const Movable& node, Point foot, Size size) {
    const auto [w, h] = size;
    const bool tall = h >= 85;
    if (w >= 100 || h >= 100 || (tall && !node.isCategory("d_food"))) {
        return {};
    }
    // A thing 50 high may have its foot from 68 to 95, which keeps its top at 145 or below; a tall
    // one lies at 68 exactly and takes up its height in width.
    foot =
        tall ? within(foot, h, kUpperShelfY, kUpperShelfY) : within(foot, w, kUpperShelfY, 145 - h);
    return Spot{foot, kUpperZ - foot.y, tall};
}

void S_cabinet::nodeTouchBegan(Movable& node) {
    turn(node, 0);
    Tool::cascadeSetIgnoreDetect(node, false);
}

}  // namespace daytrip::parkwater
