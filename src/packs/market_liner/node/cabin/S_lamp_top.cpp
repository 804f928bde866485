/*
 * Lights three glows behind the lamp together, fading them in or out with a sound. loadLight fills
 * `_light`, and switchGlows runs the given fade on each glow in it.
 */
#include "packs/market_liner/node/cabin/S_lamp_top.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kTouchSound{26102052};
constexpr SoundId kOnSound{26106040};
constexpr SoundId kOffSound{26106039};
constexpr Point kGlows[] = {{30, 5}, {82, -8}, {133, 5}};
}  // namespace

S_lamp_top::S_lamp_top(const Params& params) : S_baseLamp(params) {
    _categoryName = "s_lamp_top";
    _value = 10;
    _contenterSize = {160, 118};
}

void S_lamp_top::loadLight() {
    for (const Point pos : kGlows) {
        _light.emplace_back(D::img("liner/2/static/lamp_top/1_1.png").to(*this, -1).p(pos));
    }
}

void S_lamp_top::ceilingLampEffect() {
    soundEffect::playEffectsfx(kTouchSound);
    // Only the height gives, by 2 percent each way; the width stays at 1.
    tapSquash({{1, 0.98}, {1, 1.02}});
}

void S_lamp_top::openLight() {
    switchGlows(kOnSound, fadeTo(0.3, 255));
}

void S_lamp_top::closeLight() {
    switchGlows(kOffSound, fadeTo(0.3, 0));
}

void S_lamp_top::switchGlows(SoundId sound, const Step& fade) {
    soundEffect::playEffectsfx(sound);
    for (const Ref<Sprite>& glow : _light) {
        // Stopping the running fade first keeps two fades from pulling at one glow when the lamp
        // is switched again within 0.3 seconds.
        glow->stopAllActions().line({fade});
    }
}

}  // namespace daytrip::liner
