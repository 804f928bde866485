/*
 * Shows the tube with a glow sprite centred on it. Each tap resets the scale, flips _state, plays
 * the sound of the new state and shows the glow only while Lit. The state starts as Lit and is not
 * saved here, so the first tap darkens it.
 */
#include "packs/market_mermaidpark/node/toilet/S_toilet_light.h"

#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr SoundId kOnSound{26109050};
constexpr SoundId kOffSound{26109026};

}  // namespace

S_toilet_light::S_toilet_light(const Params& params) : StaticNode(params) {
    _categoryName = "s_toilet_light";
    _ignoreDetect = true;
    _anchor = kFoot;
}

void S_toilet_light::loadOther() {
    display("park/static/toilet/light/1.png");
    _lightNode = D::img("park/static/toilet/light/1_1.png").to(*this).p(center());
}

void S_toilet_light::bright() {
    scale(_size);
    switchLight();
}

void S_toilet_light::switchLight() {
    _state = _state == Lit ? Dark : Lit;
    soundEffect::playEffectsfx(_state == Lit ? kOnSound : kOffSound);
    _lightNode->visible(_state == Lit);
}

}  // namespace daytrip::mermaidpark
