/*
 * Ties a wiping sound to the finger's movement over a board that the base class erases. Touches
 * record _touchPos, and a repeating check compares it with the place seen at the check before.
 * _touchPos must be set before startWork, which copies it as the first place to compare with.
 */
#include "packs/market_liner/node/bathroom/S_mirror.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kWipeSound{26113012};
constexpr double kCheckSeconds = 0.15;
constexpr double kLeastMove = 4;
}  // namespace

S_mirror::S_mirror(const Params& params) : S_baseDrawBoard(params) {
    _categoryName = "s_mirror";
    _ignoreDetect = true;
    _imgName = "liner/2/static/mirror/frame.png";
    _imgTexture = "liner/2/static/mirror/mask.png";
}

void S_mirror::onTouchBegan2(const Touch& touch) {
    _touchPos = touch.point;
    startWork();
    setLastPos(touch.point);
}

void S_mirror::onTouchMoved2(const Touch& touch) {
    _touchPos = touch.point;
    erase(touch.point);
}

void S_mirror::onTouchEnded2(const Touch&) {
    stopWorkAction();
}

bool S_mirror::staticJudgeNode(Movable& node) {
    placeFloor(node, {}, true);
    return true;
}

void S_mirror::startWork() {
    // Ends any earlier sound and check first, so that a second touch does not leave two checks
    // running.
    stopWorkAction();
    _workSound = soundEffect::playEffectsfx(kWipeSound);
    _lastTouchPos = _touchPos;
    _soundAction = cycle({delay(kCheckSeconds), fn([this] { checkSound(); })});
}

void S_mirror::checkSound() {
    // Under 4 units in 0.15 s counts as resting and stops the sound; a later check that sees more
    // movement starts it again.
    if (PT::distance(_lastTouchPos, _touchPos) < kLeastMove) {
        _workSound = sound::stopSound(_workSound);
    } else if (!sound::isPlaying(_workSound)) {
        _workSound = soundEffect::playEffectsfx(kWipeSound);
    }
    _lastTouchPos = _touchPos;
}

void S_mirror::stopWorkAction() {
    _workSound = sound::stopSound(_workSound);
    _soundAction.stop();
}

}  // namespace daytrip::liner
