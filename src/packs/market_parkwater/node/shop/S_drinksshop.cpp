/*
 * Builds the kiosk from layered pictures and sorts what is dropped on it. staticJudgeNode tries
 * the space behind the counter for a role and the counter's two ends for anything else; what fits
 * neither goes to the floor in front, or is refused if it is too far to the side. Things behind or
 * on the counter are out of detection until one of the touch handlers puts them back.
 */
#include "packs/market_parkwater/node/shop/S_drinksshop.h"

#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr int kMostRoles = 5;
constexpr double kRoleY = 140;
constexpr double kLargestSide = 95;

struct CounterSpot {
    double left;
    double right;
    double takesUpTo;
};
// Drops slightly past the first spot's right edge still count: at x 268 an item 30 wide is
// accepted and moved back to 250, so that its right side ends at 265.
constexpr CounterSpot kCounterSpots[] = {{223, 265, 270}, {500, 590, 590}};

}  // namespace

S_drinksshop::S_drinksshop(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _canPlaceRole = true;
}

void S_drinksshop::loadOther() {
    contentSize({780, 800});
    standPicture(*this, "drinksshop/8", {390, 0});
    standPicture(*this, "drinksshop/2", {390, 51.6});
    standPicture(*this, "drinksshop/3", {390, 62}, 500);
    standPicture(*this, "drinksshop/3_2", {390, 62}, 1000);
    standPicture(*this, "drinksshop/1", {330, 345}, 1000);
    standPicture(*this, "drinksshop/10", {422.4, 45}, 1002);
    standPicture(*this, "drinksshop/decorate/1", {238.9, 56.7}, 1500);
    standPicture(*this, "drinksshop/decorate/2", {554.7, 41.7}, 1501);
    standPicture(*this, "drinksshop/decorate/1", {556.2, 55.8}, 1500).flipX(true);
    loadRoofBowl();
}

// The straw and the speaker stick out of a melon bowl, and are cut off inside it.
void S_drinksshop::loadRoofBowl() {
    Sprite& stencil = D::img(picturePath("drinksshop/9")).anchor(kFoot).p(495, 419);
    Node& clip = make<ClippingNode>(stencil, 0, true).to(*this, 1001);
    centrePicture(clip, "drinksshop/7", {471.3, 617.2}, 1000);
    // S_soundBox takes this sprite from its parent shop in its own loadOther, so it has to be set
    // by then.
    _voicebox = centrePicture(clip, "drinksshop/voicebox/voicebox", {553.6, 577}, 1000);
    standPicture(*this, "drinksshop/9", {524.9, 430.7}, 1001);
}

void S_drinksshop::initData() {
    for (Movable* node : heldItems()) {
        setIgnoreDetct(*node, true);
    }
}

int S_drinksshop::getRoleNum() const {
    return static_cast<int>(heldRoles().size());
}

bool S_drinksshop::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getInteractiveBox());
    // Each kind has one place to try: a role refused behind the counter isn't tried on top of it,
    // but goes on to the floor test.
    if (node.isRole() ? standBehindCounter(node, foot) : putOnCounter(node, foot)) {
        setIgnoreDetct(node, true);
        return true;
    }
    if (foot.x <= 58 || foot.x >= 700) {
        return false;
    }
    placeFloor(node, -20, false);
    return true;
}

bool S_drinksshop::standBehindCounter(Movable& role, Point foot) {
    if (foot.x <= 110 || foot.x >= 670 || foot.y <= 40 || getRoleNum() >= kMostRoles) {
        return false;
    }
    const double half = role.getCascadeBoundingBox().width / 2;
    // The limits keep the whole width within 250 to 550, so a role 100 wide has its foot between
    // 300 and 500.
    role.standOn(*this, {.pos = {Tool::limit(foot.x, 250 + half, 550 - half), kRoleY}});
    return true;
}

bool S_drinksshop::putOnCounter(Movable& item, Point foot) {
    const Rect box = item.getCascadeBoundingBox();
    if (box.width >= kLargestSide || box.height >= kLargestSide || foot.y <= 180 || foot.y >= 235) {
        return false;
    }
    for (const CounterSpot& spot : kCounterSpots) {
        if (foot.x > spot.left && foot.x < spot.takesUpTo) {
            // The accepted band of heights is wider than the resting one: a drop at 230 is taken
            // and lowered to 220.
            Tool::limitNodePos(foot, spot.left + box.width / 2, spot.right - box.width / 2, 180,
                               220);
            // Heights from 180 to 220 give a z from 820 down to 780, above the picture at 500 and
            // below those at 1000, with nearer items in front.
            item.standOn(*this, {.pos = foot, .z = 1000 - foot.y});
            return true;
        }
    }
    return false;
}

void S_drinksshop::nodeTouchBegan(Movable& node) {
    setIgnoreDetct(node, false);
}

void S_drinksshop::roleTouchBegan(Role& role) {
    setIgnoreDetct(role, false);
}

void S_drinksshop::setIgnoreDetct(Movable& node, bool ignore) {
    node._ignoreDetect = ignore;
    // A role has a setter of its own besides the shared field, so both are set to keep them alike.
    if (Role* role = node.asRole()) {
        role->setIgnoreDetect(ignore);
    }
}

}  // namespace daytrip::parkwater
