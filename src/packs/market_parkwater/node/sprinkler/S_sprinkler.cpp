/*
 * A touch squashes the little octopus, flips its state and starts or stops the jet inherited from
 * Spouter. showOpenTag turns the state into eyes and water, both at the start and after each flip.
 * Two locks apply: _canTouch refuses a new touch until the squash is over, and _isAction holds the
 * state while the jet opens or closes. An accepted touch is also handed to the base class.
 */
#include "packs/market_parkwater/node/sprinkler/S_sprinkler.h"

#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kTapSound{26102052};
constexpr SoundId kOnSound{26135003};
constexpr SoundId kOffSound{26135005};

constexpr Point kEye1Rest{13.3, 63.6};
constexpr Point kEye2Rest{41.8, 57.8};
constexpr double kGlanceSeconds = 0.5;
/// A finger that has moved no further sideways is a tap.
constexpr double kTapSlack = 5;

}  // namespace

S_sprinkler::S_sprinkler(const Params& params)
    : Spouter(params, "parkwater/static/drinksshop/sprinkler/water/", 3),
      _openTag(params["openTag"].integerIn(Off, Spraying, Spraying)) {
    _categoryName = TAG;
    _imgName = picturePath("drinksshop/sprinkler/1");
}

void S_sprinkler::onRender() {
    Spouter::onRender();
    scaleX(facing());
}

void S_sprinkler::loadOther() {
    Sprite& eyes = centrePicture(*this, "drinksshop/sprinkler/eyes/1", {95.4, 112.4});
    _eye1 = centrePicture(eyes, "drinksshop/sprinkler/eyes/2", kEye1Rest);
    _eye2 = centrePicture(eyes, "drinksshop/sprinkler/eyes/2", kEye2Rest);
    _mouth = centrePicture(*this, "drinksshop/sprinkler/2", {59, 102.7});
    loadWater({76, 157.6}, 1.5, 0);
    Tool::createParticle("shui_zizhangyu", *_water).z(1001).p(_water->center());
    centrePicture(*this, "drinksshop/sprinkler/4", {120.4, 73.8}, -1);
}

void S_sprinkler::initData() {
    showOpenTag();
}

void S_sprinkler::showOpenTag() {
    if (_openTag == Spraying) {
        eyesLookAct();
        openWater();
    } else {
        resetEyes();
        closeWater();
    }
}

void S_sprinkler::onTouchBegan2(const Touch& touch) {
    // A touch refused here changes nothing, not even _beganPos, and isn't passed on.
    if (!std::exchange(_canTouch, false)) {
        return;
    }
    feedBack();
    touchEvent();
    _beganPos = touch.point;
    Spouter::onTouchBegan2(touch);
}

void S_sprinkler::onTouchMoved2(const Touch& touch) {
    // The distance is measured from where the touch began, not from the last move: from x 100, a
    // move to 105 is held back and one to 106 is passed on.
    if (std::abs(touch.point.x - _beganPos.x) > kTapSlack) {
        Spouter::onTouchMoved2(touch);
    }
}

void S_sprinkler::touchEvent() {
    // The squash and its click have already been started by then, so a touch during this time is
    // still answered, though the state stays.
    if (_isAction) {
        return;
    }
    _openTag = _openTag == Spraying ? Off : Spraying;
    saveParam("openTag", _openTag);
    soundEffect::playEffectsfx(_openTag == Spraying ? kOnSound : kOffSound);
    showOpenTag();
}

void S_sprinkler::feedBack() {
    soundEffect::playEffectsfx(kTapSound);
    // The mirroring lives in the x scale, so each step multiplies by facing(); for tag 1 the
    // values are -1.05, -0.95 and -1. Touches are accepted again after 3 x 0.1 + 0.2 = 0.5
    // seconds.
    line({
        scaleTo(0.1, 1.05 * facing(), 0.95),
        scaleTo(0.1, 0.95 * facing(), 1.05),
        scaleTo(0.1, facing(), 1),
        delay(0.2),
        fn([this] { _canTouch = true; }),
    });
}

void S_sprinkler::eyesLookAct() {
    // A glance still under way is stopped first, so that it can't pull the eyes against the new
    // move.
    _eye1->stopAllActions().line({moveTo(kGlanceSeconds, {22.8, 62})});
    _eye2->stopAllActions().line({moveTo(kGlanceSeconds, {51.1, 58})});
}

void S_sprinkler::resetEyes() {
    _eye1->stopAllActions().line({moveTo(kGlanceSeconds, kEye1Rest)});
    _eye2->stopAllActions().line({moveTo(kGlanceSeconds, kEye2Rest)});
}

void S_sprinkler::onExitTransitionStart() {
    saveParam("openTag", _openTag);
}

}  // namespace daytrip::parkwater
