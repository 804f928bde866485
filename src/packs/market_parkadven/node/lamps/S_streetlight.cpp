/*
 * Builds a lamp post whose lit state shows a bright picture over the lamp and moves three clipped
 * stripes upward without end. The base class handles the touch and the state, and openLight and
 * closeLight apply the change here. A post that is already on when built gets its motion from
 * initData, without the switching sound. All stripes share one speed and are reused from the
 * bottom, so their spacing holds.
 */
#include "packs/market_parkadven/node/lamps/S_streetlight.h"

#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kOnSound{26106006};
constexpr SoundId kOffSound{26106005};
constexpr int kStripes = 3;
constexpr double kStripeGap = 119;
constexpr double kStripeTop = 300;
constexpr double kStripeSpeed = 30;

Sprite& part(std::string_view name) {
    return D::img(fmt::format("parkadven/static/streetlamp/{}.png", name));
}

}  // namespace

S_streetlight::S_streetlight(const Params& params) : S_baseLamp(params) {
    _categoryName = "s_streetlight";
    _anchor = kFoot;
}

void S_streetlight::loadOther() {
    contentSize({160, 340});
    _base = part("down").to(*this, 0).anchor(kFoot).p(80, -5);
    part("up").to(*this, 9).p(80, 189);
}

void S_streetlight::loadLight() {
    _light.emplace_back(part("1").to(*this, 10).p(82, 268));
    _lightOpen = part("1_1").to(*_light.front()).p(97.2, 81.6);
    Tool::loadMask({28, 154}, {245, 245, 245}, 255).to(*this, 2).p(65, 17.3);
    createClippingNode();
}

void S_streetlight::createClippingNode() {
    Node& clip = make<ClippingNode>(part("clip").p(78.8, 93.3)).to(*this, 5);
    // The stripes start at heights -60, 59 and 178, so the first one made is the lowest.
    for (int i = 0; i < kStripes; ++i) {
        _revolveTb.emplace_back(part("move").to(clip).scaleX(1.2).p(80.5, -60 + kStripeGap * i));
    }
    _firstRevolve = _revolveTb.front();
}

void S_streetlight::initData() {
    if (_status == On) {
        startRevolveMove();
    }
}

bool S_streetlight::canBeTouch(Point world) const {
    // Only visible pixels of the lower post or the lamp count, so a touch on the empty part of the
    // box is not taken.
    return TH::isTouchNotAlpha(*_base, world) || TH::isTouchNotAlpha(*_light.front(), world);
}

void S_streetlight::onTouchBegan2(const Touch& touch) {
    if (!std::exchange(_isTouch, true)) {
        plan([this] { _isTouch = false; }, 0.2);
        S_baseLamp::onTouchBegan2(touch);
    }
}

void S_streetlight::lampEvent() {
    S_baseLamp::lampEvent();
    // A squash still running is not doubled by another lamp event.
    if (!_lampAct) {
        _lampAct = runAction(squashSteps(kTapBounce, _size));
    }
}

void S_streetlight::openLight() {
    soundEffect::playEffectsfx(kOnSound);
    // The picture must be shown again before it fades in, because closeLight hides it after fading
    // out.
    _lightOpen->stopAllActions().show().line({fadeIn(0.2)});
    startRevolveMove();
}

void S_streetlight::closeLight() {
    soundEffect::playEffectsfx(kOffSound);
    _lightOpen->stopAllActions().line({fadeOut(0.2), hideSelf()});
    stopRevolveMove();
}

void S_streetlight::twinkleAct() {
    const double time = 0.4 + RD::number(0, 10) / 100.0;
    _light.front()->cycle(
        {scaleTo(time, 1.05), scaleTo(time, 1), scaleTo(time, 0.95), scaleTo(time, 1)});
}

void S_streetlight::startRevolveMove() {
    for (const Ref<Node>& stripe : _revolveTb) {
        revolveMove(*stripe);
    }
}

void S_streetlight::stopRevolveMove() {
    for (const Ref<Node>& stripe : _revolveTb) {
        stripe->stopAllActions();
    }
}

void S_streetlight::revolveMove(Node& stripe) {
    // The time follows from the distance left, so a stripe at -60 needs 360 / 30 = 12 seconds, and
    // one stopped halfway resumes at the same speed.
    const double rise = kStripeTop - stripe.py();
    stripe.stopAllActions().line({
        moveBy(rise / kStripeSpeed, {0, rise}),
        fn([this, &stripe] {
            // The stripe that reaches the top goes one gap below the lowest and becomes the lowest
            // itself. On the first pass the lowest has climbed to 62 by then, so the new place is
            // -57.
            _firstRevolve = stripe.py(_firstRevolve->py() - kStripeGap);
            revolveMove(stripe);
        }),
    });
}

}  // namespace daytrip::parkadven
