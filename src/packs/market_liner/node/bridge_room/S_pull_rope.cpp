/*
 * A touch starts the horn and lets the rope follow the finger; letting go leads through resetPos,
 * which fades the horn and springs the rope back. _canTouch stays false until the rope is home, so
 * pulls cannot overlap.
 */
#include "packs/market_liner/node/bridge_room/S_pull_rope.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kRopeSound{26145008};
constexpr SoundId kHornSound{26151020};
constexpr double kFollow = 0.3;
constexpr double kTravel = 50;
constexpr double kLeastPull = 5;
}  // namespace

S_pull_rope::S_pull_rope(const Params& params) : StaticNode(params) {
    _categoryName = "s_pull_rope";
    _anchor = {0.5, 1};
    _ignoreDetect = true;
}

void S_pull_rope::loadOther() {
    _rope = D::img("liner/1/static/pull_rope/1.png").to(*this).anchor(0.5, 1);
    contentSize(_rope->contentSize());
    _initPos = {cw() / 2, ch()};
    _rope->p(_initPos);
}

void S_pull_rope::onTouchBegan2(const Touch& touch) {
    if (!std::exchange(_canTouch, false)) {
        return;
    }
    _isTouch = true;
    soundEffect::playEffectsfx(kRopeSound);
    startEffect();
    _prePy = touch.point.y;
}

void S_pull_rope::onTouchMoved2(const Touch& touch) {
    if (!_isTouch) {
        return;
    }
    const double y = _rope->py() + (touch.point.y - _prePy) * kFollow;
    // A step that would leave the travel is dropped, not cut to the limit.
    if (y > _initPos.y - kTravel && y <= _initPos.y) {
        _rope->py(y);
    }
    // Updated even when the rope did not move, so it answers at once when the finger turns back.
    _prePy = touch.point.y;
}

void S_pull_rope::onTouchEnded2(const Touch&) {
    if (_isTouch) {
        _isTouch = false;
        // A finger that moved 10 down has pulled the rope only 3, which counts as a tap: the rope
        // then makes a full pull by itself.
        _initPos.y - _rope->py() < kLeastPull ? touchEvent() : resetPos();
    }
}

void S_pull_rope::touchEvent() {
    _rope->line({moveTo(0.2, _initPos - Point{0, kTravel}), fn([this] { resetPos(); })});
}

void S_pull_rope::resetPos() {
    soundEffect::playEffectsfx(kRopeSound);
    stopEffect();
    _rope->line({easing(Ease::BackOut, moveTo(0.3, _initPos)), fn([this] { _canTouch = true; })});
}

void S_pull_rope::startEffect() {
    if (!sound::isPlaying(_effect)) {
        _effect = soundEffect::playEffectsfx(kHornSound);
    }
}

void S_pull_rope::stopEffect() {
    // The member is emptied at once, so startEffect no longer looks at the voice that is fading.
    sound::voiceFadeOut(std::exchange(_effect, {}), 0.5);
}

}  // namespace daytrip::liner
