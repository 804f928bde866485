/*
 * Slides the drawer, its front and the machine's contents together, and finds a place for things
 * dropped in. open and close go through slide, which holds the machine's `_canTouch` lock until
 * the move is over. Drawer and machine find each other through main layer pointers set in
 * onRender, so both must have rendered before a tap.
 */
#include "packs/market_parkadven/node/shop/S_popcorn_drawer.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/shop/S_popcorn_machine.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kOpenSound{26113010};
constexpr SoundId kCloseSound{26113011};
constexpr double kFrontHeight = 32;
constexpr double kTooTall = 27;

S_popcorn_machine& machine() {
    return *mainLayer()._popcornMachine;
}

}  // namespace

S_popcorn_drawer::S_popcorn_drawer(const Params& params) : StaticNode(params) {
    _categoryName = "s_popcorn_drawer";
    _imgName = "parkadven/static/shop/popcorn/drawer/1.png";
    _status = params["status"].integerIn(Closed, Open, Closed);
}

void S_popcorn_drawer::onRender() {
    StaticNode::onRender();
    mainLayer()._popcornDrawer = this;
}

// The front belongs to the machine, so that it covers what lies in the drawer.
void S_popcorn_drawer::loadOther() {
    // It does not follow the drawer by itself, so initData and slide move it too.
    _front = D::img("parkadven/static/shop/popcorn/drawer/front.png")
                 .to(*getParent(), 1500)
                 .anchor(kFoot)
                 .p(point());
}

void S_popcorn_drawer::initData() {
    if (isOpen()) {
        p(_position + kOpenOffset);
        _front->p(point());
    }
}

void S_popcorn_drawer::onTouchBegan2(const Touch& touch) {
    if (!machine()._canTouch) {
        return;
    }
    // Above 32, or anywhere while the machine runs, the drawer acts as the machine's button.
    if (machine().isRunning() || convertToNodeSpace(touch.point).y > kFrontHeight) {
        machine().press();
    } else {
        isOpen() ? close() : open();
    }
}

void S_popcorn_drawer::open(double time) {
    if (isOpen()) {
        return;
    }
    soundEffect::playEffectsfx(kOpenSound);
    slide(Open, easing(Ease::BackOut, moveBy(time, kOpenOffset)),
          [] { machine().changePopcornsTouch(true); });
}

void S_popcorn_drawer::close(double time) {
    if (!isOpen()) {
        return;
    }
    soundEffect::playEffectsfx(kCloseSound);
    // Locked before the move, while open unlocks on arrival, so nothing can be picked up in
    // mid-slide.
    machine().changePopcornsTouch(false);
    slide(Closed, easing(Ease::SineIn, moveBy(time, -kOpenOffset)), [] { machine().bounce(); });
}

void S_popcorn_drawer::setCanTouch(bool canTouch) {
    machine().changeTouch(canTouch);
}

void S_popcorn_drawer::slide(Status status, const Step& move, std::function<void()> arrived) {
    // The status must change first, as isOpen() picks the sign of the offset below. Opening saves
    // the contents at (-28.6, -29) from their place, closing at (28.6, 29).
    setNodeStatus(status);
    setCanTouch(false);
    machine().slideContents(move, isOpen() ? kOpenOffset : -kOpenOffset);
    _front->runAction(move);
    line({move, fn([] { setCanTouch(); }), fn(std::move(arrived))});
}

bool S_popcorn_drawer::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const bool standsOpen = isOpen() && machine()._canTouch;
    if (!standsOpen || !node.isDynamic() || box.height >= kTooTall) {
        return false;
    }
    const std::optional<Point> spot =
        judgeDynamicNode(dropPoint(box), node.getBoundingBoxWorld().width);
    if (spot) {
        // The contents hang on the machine, so the open drawer's shift is added: (60, 20) becomes
        // (31.4, -9) before the anchor correction.
        machine().keep(node, *spot + kOpenOffset + Tool::getChangeAnchorOffset(node));
    }
    return spot.has_value();
}

std::optional<Point> S_popcorn_drawer::judgeDynamicNode(Point pos, double width) {
    // The front part. A thing 20 wide at (12, 0) is held to x 22 to 120 and y 10 to 32, so it lies
    // at (22, 10).
    if (pos.x > 10 && pos.x < 120 && pos.y > -5 && pos.y < kFrontHeight) {
        Tool::limitNodePos(pos, 12 + width / 2, 130 - width / 2, 10, kFrontHeight);
        return pos;
    }
    if (pos.x > 30 && pos.x < 150 && pos.y >= kFrontHeight && pos.y < 60) {
        Tool::limitNodePos(pos, 30 + width / 2, 150 - width / 2, kFrontHeight, 56);
        return pos;
    }
    return std::nullopt;
}

}  // namespace daytrip::parkadven
