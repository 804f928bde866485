/*
 * Turns touches into door slides and keeps the open state in step with them. A touch goes to the
 * subclass's doorEvent(), which can call openDoor() or closeDoor(); these play the subclass's
 * slides, and doorOverEvent() then hands the touches over. The subclass must fill `_doorTb` and
 * set `_touchMask` before any of this runs.
 */
#include "packs/market_liner/node/SlidingCabinet.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_liner/node/TouchMask.h"

namespace daytrip::liner {

SlidingCabinet::SlidingCabinet(const Params& params, SoundId openSound, SoundId closeSound)
    : Storage(params),
      _isOpen(params["isOpen"].flag()),
      _openSound(openSound),
      _closeSound(closeSound) {}

S_normal& SlidingCabinet::creatMask(Size size, Point pos, double depth) {
    return loadForwardingMask(*this, size, pos, depth, "closeTouchArea");
}

void SlidingCabinet::doorOverEvent() {
    _ignoreTouch = _isOpen;
    _touchMask->_ignoreTouch = _isOpen;
    _touchMask->_ignoreDetect = _isOpen;
    for (const Ref<S_normal>& strip : _closeTouchAreaTb) {
        strip->_ignoreTouch = !_isOpen;
    }
    saveParam("isOpen", _isOpen);
}

void SlidingCabinet::onExitTransitionStart() {
    saveParam("isOpen", _isOpen);
}

void SlidingCabinet::onTouchBegan2(const Touch& touch) {
    doorEvent(touch.point);
    StaticNode::onTouchBegan2(touch);
}

bool SlidingCabinet::isOnDoor(Point world) const {
    return std::ranges::any_of(
        _doorTb, [world](const Ref<Sprite>& door) { return TH::isTouchNotAlpha(*door, world); });
}

bool SlidingCabinet::isDoorMove() const {
    // The first door speaks for the rest, as their slides start together; there must be at least
    // one.
    return _doorTb.front()->actionCount() > 0;
}

void SlidingCabinet::openDoor(bool noSnd) {
    if (isDoorMove()) {
        return;
    }
    if (!noSnd) {
        soundEffect::playEffectsfx(_openSound);
    }
    for (std::size_t door = 0; door < _doorTb.size(); ++door) {
        // Each door ends with the same step, so two doors run it twice, the second time with the
        // same values.
        _doorTb[door]->line({slideOpen(door), fn([this] {
                                 _isOpen = true;
                                 doorOverEvent();
                             })});
    }
}

void SlidingCabinet::closeDoor(bool noSnd) {
    if (isDoorMove()) {
        return;
    }
    _isOpen = false;
    if (!noSnd) {
        soundEffect::playEffectsfx(_closeSound);
    }
    // Called before the slides, so the strips stop taking touches as soon as the doors start to
    // shut.
    doorOverEvent();
    for (std::size_t door = 0; door < _doorTb.size(); ++door) {
        _doorTb[door]->line({slideShut(door)});
    }
}

}  // namespace daytrip::liner
