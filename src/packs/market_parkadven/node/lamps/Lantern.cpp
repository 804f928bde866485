/*
 * Drives one light picture through a twinkle, a flicker and a fade, with the picture, the timings
 * and the last step of lighting supplied by the subclass. The twinkle starts only on entry, so a
 * lantern that is lit again stays steady.
 */
#include "packs/market_parkadven/node/lamps/Lantern.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kOnSound{26109050};
constexpr SoundId kOffSound{26109026};
constexpr double kDimOpacity = 40;

}  // namespace

Lantern::Lantern(const Params& params) : S_baseLamp(params) {
    _anchor = params["anchor"].point({0.5, 1});
}

void Lantern::loadOther() {
    _light.emplace_back(D::img(lightPicture()).to(*this).p(center()));
}

void Lantern::onEnterTransitionFinish() {
    // A delay of zero still holds a value and starts the twinkle; an empty one means it never
    // starts.
    if (const std::optional<double> wait = twinkleDelay(); wait && _status != Off) {
        light().plan([this] { twinkleAct(); }, *wait);
    }
}

void Lantern::twinkleAct() {
    const Twinkle times = twinkle();
    _watingAct =
        light().cycle({fadeTo(times.dim, kDimOpacity), delay(times.rest), fadeIn(times.rise)});
}

void Lantern::openLight() {
    stopTwinkleAct();
    soundEffect::playEffectsfx(kOnSound);
    light().stopAllActions().line({A::cycle({fadeIn(0.1), fadeOut(0.1)}, 2), warmUp()});
}

void Lantern::closeLight() {
    soundEffect::playEffectsfx(kOffSound);
    light().stopAllActions().line({fadeOut(0.3)});
}

}  // namespace daytrip::parkadven
