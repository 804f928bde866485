/*
 * Gives the base lamp a lantern's pictures, sounds and a breathing glow. The glow is the single
 * entry of _light, made in loadLight, which has to run before the lamp is switched. Opacity turns
 * the glow on and off while scale makes it breathe, so the two can run at once.
 */
#include "packs/market_liner/node/boarding/S_streetlight.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kOnSound{26106006};
constexpr SoundId kOffSound{26106005};
constexpr double kGlowOpacity = 120;
}  // namespace

S_streetlight::S_streetlight(const Params& params) : S_baseLamp(params) {
    _categoryName = "s_streetlight";
    _imgName = picture(On);
}

std::string S_streetlight::picture(Status status) const {
    return fmt::format("liner/1/static/streetlight/{}_{}.png", _tag, static_cast<int>(status));
}

void S_streetlight::loadLight() {
    const Point pos{cw() / 2, ch() - (_tag == 1 ? 20 : 50)};
    _light = {
        D::img("liner/1/static/streetlight/light.png").to(*this, -1).p(pos).opacity(kGlowOpacity)};
    twinkleAct();
}

void S_streetlight::twinkleAct() {
    // Drawn once per call: four steps of 0.4 to 0.5 seconds make a breath of 1.6 to 2.
    const double seconds = 0.4 + N::random(0, 10) / 100.0;
    _light.front()->cycle(
        {scaleTo(seconds, 1.05), scaleTo(seconds, 1), scaleTo(seconds, 0.95), scaleTo(seconds, 1)});
}

void S_streetlight::lampEvent() {
    S_baseLamp::lampEvent();
    tapSquash(kTapBounce);
}

void S_streetlight::openLight() {
    soundEffect::playEffectsfx(kOnSound);
    display(picture(On));
    _light.front()->stopAllActions().show().line({fadeTo(0.2, kGlowOpacity)});
    // Stopping all actions has ended the breathing too, so it must be started again.
    twinkleAct();
}

void S_streetlight::closeLight() {
    soundEffect::playEffectsfx(kOffSound);
    display(picture(Off));
    // Fades first and then hides, which is why openLight has to call show.
    _light.front()->stopAllActions().line({fadeTo(0.2, 0), hideSelf()});
}

}  // namespace daytrip::liner
