/*
 * Switches a street light between its lit and unlit pictures and fades a glow behind it. The glow
 * is the first entry of `_light`, so `loadLight` must run before anything calls `glow`.
 */
#include "packs/market_mermaidpark/node/decor/S_streetlight.h"

#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr SoundId kOnSound{26106006};
constexpr SoundId kOffSound{26106005};
constexpr double kGlowOpacity = 120;

}  // namespace

S_streetlight::S_streetlight(const Params& params) : S_baseLamp(params) {
    _categoryName = "s_streetlight";
    _tag = params["tag"].integerIn(1, 2, 1);
    _anchor = kFoot;
    _imgName = picture(On);
}

std::string S_streetlight::picture(Status status) const {
    return fmt::format("park/static/streetlight/{}_{}.png", _tag, static_cast<int>(status));
}

void S_streetlight::loadLight() {
    _light.emplace_back(D::img("park/static/streetlight/light.png").to(*this, -1));
    glow().p(cw() / 2, ch() - (_tag == 1 ? 20 : 50)).opacity(kGlowOpacity);
    twinkleAct();
}

void S_streetlight::twinkleAct() {
    const double t = 0.4 + N::random(0, 10) / 100.0;
    // Old actions are stopped first so that a restart does not lay two twinkles on each other. One
    // round takes four times `t`, about 1.6 to 2 seconds.
    glow().stopAllActions().cycle(
        {scaleTo(t, 1.05), scaleTo(t, 1), scaleTo(t, 0.95), scaleTo(t, 1)});
}

void S_streetlight::lampEvent() {
    S_baseLamp::lampEvent();
    // Held back while `_lampAct` is set, so bounces do not stack.
    if (!_lampAct) {
        _lampAct = runAction(squashSteps(kTapBounce, restScale()));
    }
}

void S_streetlight::openLight() {
    soundEffect::playEffectsfx(kOnSound);
    display(picture(On));
    // Must come before the fade, because it stops all of the glow's actions and would end the fade
    // too.
    twinkleAct();
    glow().show().line({fadeTo(0.2, kGlowOpacity)});
}

void S_streetlight::closeLight() {
    soundEffect::playEffectsfx(kOffSound);
    display(picture(Off));
    glow().stopAllActions().line({fadeOut(0.2), hideSelf()});
}

}  // namespace daytrip::mermaidpark
