/*
 * Sets up the speaker's pictures, registers it as the main layer's _radio, and answers a tap with
 * a click before the Speaker base does the switching.
 */
#include "packs/market_seaside/node/S_sound.h"

#include "host/Kit.h"
#include "packs/market_seaside/layer/MainLayer.h"

namespace daytrip::seaside {

S_sound::S_sound(const Params& params) : Speaker(params, 1) {
    _imgName = params["imgName"].text("seaside/static/sound/1.png");
    _ignoreDetect = true;
}

void S_sound::loadOther() {
    D::img("seaside/static/sound/2.png").to(*this, -1).p(39.6, 14.2);
    showStatus();
    mainLayer()._radio = this;
}

void S_sound::onTouchBegan2(const Touch&) {
    soundEffect::playEffectsfx(sfx::kTap);
    toggle();
}

}  // namespace daytrip::seaside
