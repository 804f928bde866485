/*
 * Stretches a string to the rope's length and keeps a balloon at its upper end. `loadOther` must
 * run before `initData` and `tie`, which use `_string`. The rope itself turns, so string and
 * balloon sway together.
 */
#include "host/item/BalloonRope.h"

#include "host/Kit.h"

namespace daytrip {

namespace {

constexpr const char* kString = "common/balloonrope/1.png";
constexpr double kDefaultLength = 150;
constexpr double kLongest = 600;
constexpr double kKnotBelowTop = 6;
constexpr double kSwayAngle = 3;

}  // namespace

BalloonRope::BalloonRope(const Params& params, const ItemRow& row)
    : CatalogueItem(params, row),
      _initAngle(params["initAngle"].number()),
      _length(params["lengthInFocus"].numberIn(
          1, kLongest, params["initLength"].numberIn(1, kLongest, kDefaultLength))) {}

void BalloonRope::loadOther() {
    _string = D::img(kString).anchor(kFoot).to(*this, -1);
    // A length of 150 is drawn 156 high, so the string runs 6 past the balloon's point. `max`
    // keeps a picture without height from dividing by zero.
    _string->scaleY((_length + kKnotBelowTop) / std::max(_string->ch(), 1.0));
}

void BalloonRope::initData() {
    if (const Item* weight = owner()) {
        p(weight->cw() / 2, weight->ch() - kKnotBelowTop);
    }
    for (Movable* balloon : heldItems()) {
        balloon->p(0, _length);
    }
    _string->visible(!heldItems().empty());
    rotate(_initAngle);
    // From 1.5 to 2.5 seconds, so that ropes side by side do not sway in step.
    const double seconds = RD::number(15, 25) / 10.0;
    cycle({
        easing(Ease::SineInOut, rotateTo(seconds, _initAngle + kSwayAngle)),
        easing(Ease::SineInOut, rotateTo(seconds, _initAngle - kSwayAngle)),
    });
}

void BalloonRope::nodeTouchBegan(Movable&) {
    _string->hide();
}

void BalloonRope::tie(Movable& balloon) {
    balloon.placeNode(*this, {.pos = {0, _length}, .z = 1});
    _string->show();
}

}  // namespace daytrip
