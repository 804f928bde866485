/*
 * Plays the liner's music by touch, giving way to the DJ desk. It registers itself with the main
 * layer as `_radio`, and asks that layer for the desk each time it is to start.
 */
#include "packs/market_liner/node/deck/S_sound.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/pooldeck/S_dj_unit.h"

namespace daytrip::liner {

S_sound::S_sound(const Params& params) : Speaker(params, kLinerTrack) {
    _imgName = "liner/2/static/sound/1.png";
    _ignoreDetect = true;
}

void S_sound::loadOther() {
    D::img("liner/2/static/sound/2.png").to(*this, -1).p(39.6, 16.2);
    mainLayer()._radio = this;
}

void S_sound::initData() {
    if (_status == On) {
        // Forced, because the status is already On and an unforced start needs Off.
        openSound(true);
    }
}

void S_sound::onTouchBegan2(const Touch&) {
    // Sets the flag and reads its old value at once, so touches during the bounce do nothing.
    if (std::exchange(_isTouch, true)) {
        return;
    }
    soundEffect::playEffectsfx(sfx::kTap);
    line({squashSteps(kTapBounce, _size), delay(0.2), fn([this] { _isTouch = false; })});
    toggle();
}

void S_sound::openSound(bool isForce) {
    const auto& desk = mainLayer()._diUnit;
    // With no desk in the layer, the speaker starts as if the desk were silent.
    if (isForce || (_status == Off && !(desk && desk->isActiveMusic()))) {
        Speaker::openSound();
    }
}

void S_sound::stopSound() {
    if (_status == On) {
        Speaker::stopSound();
    }
}

}  // namespace daytrip::liner
