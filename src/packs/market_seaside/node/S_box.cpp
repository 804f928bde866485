/*
 * Runs the cool box as a container with two states, open and shut, which shutIn applies to the box
 * and its contents together. _ignoreDetect doubles as the record of that state, and loadFoodRaw
 * reads it back after adding skewers. A touch high enough on the box makes an ice cube in the main
 * layer, and the box passes the rest of that touch on to the cube.
 */
#include "packs/market_seaside/node/S_box.h"

#include "host/Kit.h"
#include "packs/market_seaside/layer/MainLayer.h"

namespace daytrip::seaside {
namespace {

/// A touch lower on the screen only wobbles the box.
constexpr double kLowestIce = 100;
// The limit covers the main layer's whole _skewer list, not just what lies in this box.
constexpr std::size_t kMostSkewers = 30;

struct Skewer {
    int tag;
    Point position;
    double rotation;
};
// The tag identifies a kind of skewer, so it must be unique in this table. Positions are in the
// box's own coordinates, as the skewers are created as its children.
constexpr Skewer kRefill[] = {{85, {143.1, 97.2}, 95}, {86, {125.8, 116}, 90},
                              {87, {45.3, 100.4}, 80}, {88, {103.9, 93.7}, 90},
                              {89, {92.2, 95.4}, 0},   {90, {74.9, 126.3}, 90}};

bool isLid(const Movable* node) {
    return node->isCategory("d_cover");
}

}  // namespace

S_box::S_box(const Params& params) : StaticNode(params) {
    _categoryName = "s_box";
    _imgName = "seaside/static/box/1.png";
}

void S_box::loadOther() {
    D::img("seaside/static/box/2.png").to(*this, 9999).p(85.7, 50.7);
    D::img("seaside/static/box/ice.png").to(*this).p(97.5, 102.6).scale(0.95);
    D::img("seaside/static/box/ice.png").to(*this, 9998).p(78.8, 74.6).scale(0.95);
    D::img("seaside/static/box/shadow.png").to(*this, -1).p(88.1, 21.6);
    _particle = Tool::createParticle("tianpinguilz", *this, false).z(9999).p(cw() / 2, ch());
}

void S_box::initData() {
    // A box that starts out with its lid on must hide its contents at once, as no one closes it by
    // hand.
    if (std::ranges::any_of(heldItems(), isLid)) {
        closeCover();
    }
}

// The lid

void S_box::closeCover() {
    _particle->stopSystem();
    shutIn(true);
}

void S_box::openCover() {
    _particle->resetSystem();
    shutIn(false);
}

void S_box::shutIn(bool shut) {
    _ignoreDetect = shut;
    for (Movable* node : heldItems()) {
        // The lid is left out, since it has to stay visible and touchable for the box to be opened
        // again.
        if (!isLid(node)) {
            Tool::cascadeSetIgnoreDetect(*node, shut);
            Tool::cascadeSetIgnoreTouch(*node, shut);
            node->visible(!shut);
        }
    }
}

void S_box::nodeTouchBegan(Movable& node) {
    if (isLid(&node)) {
        openCover();
    }
}

// Returns true in both cases, because a node that the box does not take is put on the floor here
// and needs no other place.
bool S_box::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (node.isDynamic() && !isLid(&node) && pos.y > 0 && pos.x > 0 && pos.x < cw() &&
        box.width < cw() - 50) {
        // An item 60 wide is kept between x 70 and cw() - 55, and its height between 60 and 80.
        Tool::limitNodePos(pos, 40 + box.width / 2, cw() - box.width / 2 - 25, 60, 80);
        node.standOn(*this, {.pos = pos});
    } else {
        node.placeFloor();
    }
    return true;
}

// Ice cubes

void S_box::onTouchBegan2(const Touch& touch) {
    // tapWobble comes first, so a touch below the ice still gets its wobble.
    if (tapWobble() && touch.point.y >= kLowestIce) {
        _touchiceBlock = createiceBlock(touch.point);
        // The cube did not exist when the finger came down, so it is handed the touch that created
        // it and can then be dragged in the same gesture.
        _touchiceBlock->onTouchBegan2(touch);
    }
}

void S_box::onTouchMoved2(const Touch& touch) {
    if (_touchiceBlock) {
        _touchiceBlock->onTouchMoved2(touch);
    }
}

void S_box::onTouchEnded2(const Touch& touch) {
    // The member is emptied before the cube handles the release, so later moves no longer reach
    // that cube.
    if (const Ref<Movable> cube = std::exchange(_touchiceBlock, nullptr)) {
        cube->onTouchEnded2(touch);
    }
}

Movable& S_box::createiceBlock(Point pos) {
    return MivoTool::loadDynamic("D_ice_block", {{"position", pos}, {"z", 0}}, mainLayer());
}

// The refill

void S_box::loadFoodRaw() {
    for (const Skewer& skewer : kRefill) {
        if (jugedIsHave(skewer.tag)) {
            continue;
        }
        MivoTool::loadDynamic("D_foodRaw",
                              {{"tag", skewer.tag},
                               {"typeId", 3},
                               {"rotate", skewer.rotation},
                               {"position", skewer.position}},
                              *this);
        // Checked after each new skewer rather than once at the end: a list that has grown to 31
        // loses its first entry and is back at 30.
        if (mainLayer()._skewer.size() > kMostSkewers) {
            deletFood();
        }
    }
    // Applies the current state again, so skewers added under a closed lid are hidden and
    // untouchable like the rest.
    shutIn(_ignoreDetect);
}

// Looks only at the box's own children, so a skewer that now belongs to another parent counts as
// missing and is made anew.
bool S_box::jugedIsHave(int tag) const {
    return std::ranges::any_of(childrenOf<DynamicNode>(), [tag](const DynamicNode* node) {
        return node->_typeName == "d_foodRaw" && node->_tag == tag;
    });
}

// The list must not be empty, which the size check in loadFoodRaw ensures. An empty reference at
// the front is skipped, but its slot is still erased, so the list shrinks either way.
void S_box::deletFood() {
    std::vector<Ref<Movable>>& skewers = mainLayer()._skewer;
    if (const Ref<Movable> oldest = skewers.front()) {
        MivoTool::removeData(*oldest);
        oldest.remove();
    }
    skewers.erase(skewers.begin());
}

}  // namespace daytrip::seaside
