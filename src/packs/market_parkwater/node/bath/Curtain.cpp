/*
 * Draws a curtain across a room of the bath house and remembers whether it is open. `doorEvent`
 * chooses the way by `_openTag`; cloth and rings then move together, while `_canMove` holds off
 * further calls until the cloth is still. A shut curtain takes touches and dropped nodes itself,
 * and an open one lets them through to the room behind.
 */
#include "packs/market_parkwater/node/bath/Curtain.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/bath/Cubicle.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kShutSound{26111023};
constexpr SoundId kOpenSound{26111024};

constexpr double kOpenScale = 0.4;
constexpr double kShutScale = 1.25;
constexpr double kDrawSeconds = 0.4;
constexpr double kSwingSeconds = 0.15;

constexpr double kOpenRings[] = {217, 231, 251, 266, 283};
constexpr double kShutRings[] = {35, 82, 143, 190, 241};
constexpr double kRingY = 374;
constexpr double kRingSwing = 6;
constexpr Point kRearRingOffset{9, -0.3};

// Goes a little past the goal and back: shutting runs to 1.25, 1.28 and 1.25 again. The times
// equal those in `moveRing`, 0.7 seconds in all, so a change to one must be made to both.
Step drawCloth(double scale, double overshoot) {
    return A::line({
        easing(Ease::SineOut, scaleTo(kDrawSeconds, scale, 1)),
        easing(Ease::SineOut, scaleTo(kSwingSeconds, overshoot, 1)),
        easing(Ease::SineOut, scaleTo(kSwingSeconds, scale, 1)),
    });
}

void moveRing(Node& ring, Point place, double swing, bool isInit) {
    if (isInit) {
        ring.p(place);
        return;
    }
    ring.stopAllActions().line({
        easing(Ease::SineOut, moveTo(kDrawSeconds, place)),
        easing(Ease::SineInOut, moveBy(kSwingSeconds, {swing, 0})),
        easing(Ease::SineInOut, moveBy(kSwingSeconds, {-swing, 0})),
    });
}

}  // namespace

Curtain::Curtain(const Params& params)
    : StaticNode(params), _openTag(params["openTag"].integerIn(Open, Shut, Open)) {
    _tag = params["tag"].integerIn(1, 2, 1);
    _ignoreDetect = true;
}

void Curtain::loadOther() {
    contentSize({320, 430});
    centrePicture(*this, "bathroom/1_8", {162.4, 386.6});
    // Anchored at its right edge, so scaling in x moves only the left edge.
    _curtain = centrePicture(*this, fmt::format("bathroom/curtain/{}/1_1", _tag), {305.2, 209})
                   .anchor(1, 0.5);
    for (const double x : kOpenRings) {
        const Point place{x, kRingY};
        _ringList.emplace_back(standPicture(*this, "bathroom/curtain/2_1", place, 1).scaleY(0.6));
        _ringList2.emplace_back(
            standPicture(*this, "bathroom/curtain/2", place + kRearRingOffset, -1).scaleY(0.8));
    }
    // This ring is in neither list and stays put where the cloth is fastened.
    standPicture(*this, "bathroom/curtain/2_1", {299, kRingY}, 1).scaleY(0.6);
    // Enters itself in the room, which is how a tap anywhere in the cubicle reaches `doorEvent`.
    if (auto* room = getParent()->as<Cubicle>()) {
        room->_curtain = this;
    }
}

// Puts cloth and rings straight into the saved state, without sound or motion.
void Curtain::initData() {
    const bool open = _openTag == Open;
    setOpenTag(_openTag);
    _curtain->scaleX(open ? kOpenScale : kShutScale);
    open ? openRings(true) : closeRings(true);
    letThrough(open);
}

void Curtain::letThrough(bool open) {
    _ignoreTouch = open;
    _ignoreDetect = open;
}

void Curtain::setOpenTag(int openTag) {
    _openTag = openTag;
    saveParam("openTag", openTag);
}

void Curtain::onTouchBegan2(const Touch&) {
    doorEvent();
}

bool Curtain::staticJudgeNode(Movable& node) {
    // What only brushes the edge belongs to the room next door.
    const double x = dropPoint(node.getBoundingBoxWorld()).x;
    if (x < 0 || x > cw()) {
        return false;
    }
    node.placeFloor();
    return true;
}

void Curtain::doorEvent() {
    _openTag == Open ? closeDoor() : openDoor();
}

void Curtain::closeDoor() {
    if (!std::exchange(_canMove, false)) {
        return;
    }
    setOpenTag(Shut);
    // Touches are caught as soon as the cloth starts to close, but dropped nodes only once it is
    // shut.
    _ignoreTouch = false;
    soundEffect::playEffectsfx(kShutSound);
    _curtain->line({drawCloth(kShutScale, 1.28), fn([this] {
                        letThrough(false);
                        _canMove = true;
                        // Comes after `_canMove` is set again, so the curtain can already be moved
                        // from here.
                        onShut();
                    })});
    closeRings(false);
}

void Curtain::openDoor() {
    if (!std::exchange(_canMove, false)) {
        return;
    }
    setOpenTag(Open);
    soundEffect::playEffectsfx(kOpenSound);
    _curtain->line({drawCloth(kOpenScale, 0.35), fn([this] {
                        letThrough(true);
                        _canMove = true;
                    })});
    openRings(false);
}

void Curtain::closeRings(bool isInit) {
    // The swing is negative because the closing cloth overshoots to the left; on opening it
    // overshoots to the right.
    moveRings(kShutRings, -kRingSwing, isInit);
}

void Curtain::openRings(bool isInit) {
    moveRings(kOpenRings, kRingSwing, isInit);
}

void Curtain::moveRings(std::span<const double> places, double swing, bool isInit) {
    // Both ring lists must already be filled by `loadOther` and be at least as long as `places`;
    // here each has five entries.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Point place{places[i], kRingY};
        moveRing(*_ringList[i], place, swing, isInit);
        moveRing(*_ringList2[i], place + kRearRingOffset, swing, isInit);
    }
}

void Curtain::onExitTransitionStart() {
    saveParam("openTag", _openTag);
}

}  // namespace daytrip::parkwater
