/*
 * Turns a globe by feeding a growing time to its shader. _dis is the speed, set by a drag and worn
 * down by spin, and turn adds it to _earthTime. A touch on the globe drags it, while one elsewhere
 * on the node calls autoRotation on release.
 */
#include "packs/market_parkadven/node/saucer/S_flysaucer_globe.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr std::string_view kPrePath = "parkadven/static/flysaucer/globe/";
constexpr Point kGlobeAt{45.1, 82};
constexpr double kGlobeSize = 93;
constexpr double kFriction = 0.98;
constexpr double kRunDown = 0.1;
constexpr double kNudge = 0.4;
constexpr SoundId kTapSound{26102052};
constexpr SoundId kSpinSound{26116066};

}  // namespace

S_flysaucer_globe::S_flysaucer_globe(const Params& params) : StaticNode(params) {
    _categoryName = "s_flysaucer_globe";
    _ignoreDetect = true;
    _tag = params["tag"].integerIn(1, 3, 1);
    _imgName = fmt::format("{}base.png", kPrePath);
}

void S_flysaucer_globe::loadOther() {
    _earth = D::img(fmt::format("{}map{}.png", kPrePath, _tag)).to(*this).p(kGlobeAt).rotate(-20);
    // Stretches the map to 93 by 93, whatever the size of its image.
    _earth->scale(kGlobeSize / _earth->cw(), kGlobeSize / _earth->ch());
    actionFn::shaderRotation(*_earth);
    turn();
    _touchMask = U::loadNodeMask({{65, 65}, {163, 219, 220}, 0}).to(*this, 999).p(kGlobeAt);
    if (_tag == 1) {
        D::img(fmt::format("{}front1.png", kPrePath)).to(*this).p(kGlobeAt).scale(1.03);
    }
}

void S_flysaucer_globe::onTouchBegan2(const Touch& touch) {
    if (!_feedback) {
        soundEffect::playEffectsfx(kTapSound);
        _feedback = actionFn::slowAction(*this, 0.09, 0.5);
    }
    _touchEarth = _touchMask->isTouchInside(touch.point);
    if (_touchEarth) {
        // Stops a globe that is still running down, so the finger holds it. Clearing _dis makes a
        // touch without a drag count as still when it ends.
        _earth->stopAllActions();
        _startX = touch.point.x;
        _dis = 0;
    }
}

void S_flysaucer_globe::onTouchMoved2(const Touch& touch) {
    if (_touchEarth) {
        _dis = (touch.point.x - std::exchange(_startX, touch.point.x)) / 10;
        turn();
    }
}

void S_flysaucer_globe::onTouchEnded2(const Touch&) {
    if (_touchEarth) {
        // A release with hardly any motion gives a fixed push of 0.4; otherwise the last drag
        // step, a tenth of the finger's, carries on in its own direction.
        spin(std::abs(_dis) < 0.02 ? kNudge : _dis);
    } else {
        autoRotation();
        soundEffect::playEffectsfx(kSpinSound);
    }
}

void S_flysaucer_globe::spin(double step) {
    _dis = step;
    const auto tick = [this] {
        // Each tick takes 2 percent off, so the push of 0.4 falls below 0.1 and stops after 69
        // ticks. A drag step of 0.05 ends after a single tick.
        _dis *= kFriction;
        turn();
        if (std::abs(_dis) < kRunDown) {
            _earth->stopAllActions();
        }
    };
    _earth->stopAllActions().cycle({delay(kStepSeconds), fn(tick)});
}

void S_flysaucer_globe::turn() {
    _earthTime += _dis * kStepSeconds;
    _earth->setProgramFloat("u_time", _earthTime);
}

}  // namespace daytrip::parkadven
