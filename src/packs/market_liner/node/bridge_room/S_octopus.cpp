/*
 * Each tentacle is a pair of pictures, the front one on the octopus and the back one on the ship,
 * which run the same moves in step. A tap runs letGo, a random pause and then grip, and the end of
 * the first tentacle's grip allows taps again. The ship rocks at both ends.
 */
#include "packs/market_liner/node/bridge_room/S_octopus.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kSlapSound{26102052};
constexpr double kLift = 20;
constexpr double kDive = 150;
}  // namespace

S_octopus::S_octopus(const Params& params) : StaticNode(params) {
    _categoryName = "s_octopus";
    _ignoreDetect = true;
}

void S_octopus::loadOther() {
    contentSize({170, 105});
    _tentacle1 = loadCotopus({4232.1, 569.5}, {60.6, -8.5}, 1.2, 0, 0);
    _tentacle2 = loadCotopus({4313.3, 557.9}, {143.2, -19.6}, 0.72, 15, 0.1);
}

// The two points are in different parents' coordinates, as the back half hangs on the ship.
S_octopus::Tentacle S_octopus::loadCotopus(Point back, Point front, double size, double angle,
                                           double lag) {
    const auto half = [=](std::string_view path) -> Sprite& {
        return D::img(path).anchor(kFoot).scale(size).rotate(angle);
    };
    return {half("liner/1/static/liner/octopus/2.png").to(*this).p(front),
            half("liner/1/static/liner/octopus/1.png").to(*mainLayer()._liner, -10000).p(back),
            size, angle, lag};
}

// Relative moves that grip must undo: y goes up 20 and down 150, then up 150 and down 20, which
// adds up to zero. The `lifted` step runs at the top of the lift.
Step S_octopus::Tentacle::letGo(const Step& lifted) const {
    return A::line({
        delay(lag),
        together({easing(Ease::BackOut, moveBy(0.2, {0, kLift})), scaleTo(0.2, _size, _size * 1.1),
                  rotateBy(0.2, 20)}),
        lifted,
        together({rotateBy(0.5, -60), moveBy(0.5, {0, -kDive}), scaleTo(0.2, _size)}),
    });
}

Step S_octopus::Tentacle::grip(const Step& risen) const {
    return A::line({
        delay(lag),
        together({moveBy(0.5, {0, kDive}), scaleTo(0.5, _size, _size * 1.1), rotateBy(0.5, 60)}),
        risen,
        together({rotateTo(0.2, _angle), moveBy(0.2, {0, -kLift}), scaleTo(0.2, _size)}),
    });
}

void S_octopus::onTouchBegan2(const Touch&) {
    touchEvent();
}

void S_octopus::touchEvent() {
    // Sets the flag and tests its old value in one go.
    if (std::exchange(_isMove, true)) {
        return;
    }
    _ignoreTouch = true;
    soundEffect::playEffectsfx(sfx::kTap);
    linerShaker(-1, 0.3);
    _tentacle1.front->line({_tentacle1.letGo(hideSelf())});
    // This action runs on a picture that hangs on the ship, so it holds a Ref to the octopus
    // instead of a bare this.
    _tentacle1._after->line(
        {_tentacle1.letGo(delay(0)), fn([octopus = ref(this)] { octopus->delayCatchAct(); })});
    _tentacle2.front->line({_tentacle2.letGo(delay(0))});
    // A separate action beside letGo, so this front half vanishes as the lift begins, not at its
    // top as the first one does.
    _tentacle2.front->line({delay(_tentacle2.lag), hideSelf()});
    _tentacle2._after->line({_tentacle2.letGo(delay(0))});
}

void S_octopus::delayCatchAct() {
    // The second tentacle finishes 0.1 seconds after the first, well within this pause.
    plan([this] { catchEvent(); }, N::random(2, 5));
}

void S_octopus::catchEvent() {
    const Step slap = fn([] { soundEffect::playEffectsfx(kSlapSound); });
    _tentacle1.front->line({_tentacle1.grip(A::line({slap, showSelf()}))});
    _tentacle1._after->line({_tentacle1.grip(delay(0)), fn([octopus = ref(this)] {
                                 octopus->linerShaker();
                                 octopus->_ignoreTouch = false;
                                 octopus->_isMove = false;
                             })});
    _tentacle2.front->line({_tentacle2.grip(fn([this] {
        // Starts its own action, so the wait does not hold up the grip; the picture appears
        // halfway through the final press.
        _tentacle2.front->line({delay(0.1), showSelf()});
    }))});
    _tentacle2._after->line({_tentacle2.grip(delay(0))});
}

void S_octopus::linerShaker(int dir, double seconds) {
    if (worldx() <= 0 || worldx() >= V::w()) {
        return;
    }
    Steps rocking;
    // The heights add up to zero, so the ship ends where it began. A `dir` of -1 makes it rise
    // first.
    for (const int height : {-8, 8, -6, 6, -3, 3}) {
        rocking.push_back(easing(Ease::SineInOut, moveBy(seconds, {0, height * dir})));
    }
    mainLayer()._liner->line(std::move(rocking));
}

}  // namespace daytrip::liner
