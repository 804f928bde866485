/*
 * Builds a lamp lit, brings it to its saved state, and flips it on a tap. The box is settled
 * before the glow is made, since the glow sits at its centre. The world's mask is shared: a lamp
 * adds `_value` to its opacity when off and takes it back when lit.
 */
#include "host/base/S_baseLamp.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr Color kDarkBulb{170, 170, 185};
constexpr double kFadeSeconds = 0.2;
}  // namespace

S_baseLamp::S_baseLamp(const Params& params)
    : StaticNode(params), _contenterSize(params["contenterSize"].size()) {
    _categoryName = "s_lamp";
    _ignoreDetect = true;
    _status = params["status"].integerIn(On, Off, On);
}

void S_baseLamp::onRender() {
    StaticNode::onRender();
    if (_contenterSize.width > 0) {
        contentSize(_contenterSize);
    }
    loadLamp();
    // With no width from `contenterSize` or a picture, the bulb's size becomes the box and the
    // bulb moves to its centre.
    if (_bulb && cw() == 0) {
        contentSize(_bulb->contentSize());
        _bulb->p(center());
    }
    loadLight();
    if (_status == Off) {
        // The mask needs its share here, as `closeLight` changes only the lamp itself.
        darkenWorld(_value);
        soundEffect::silently([this] { closeLight(); });
    }
}

void S_baseLamp::loadLight() {
    _light.emplace_back(D::img("common/glow.png").to(*this, -1).p(center()));
}

void S_baseLamp::onTouchBegan2(const Touch&) {
    if (_isCanTouch) {
        ceilingLampEffect();
        lampEvent();
    }
}

void S_baseLamp::ceilingLampEffect() {
    tapSquash(kTapBounce);
}

void S_baseLamp::lampEvent() {
    setNodeStatus(_status == On ? Off : On);
    // `_status` is the new one by now, so two taps add `_value` and subtract it again.
    darkenWorld(_status == On ? -_value : _value);
    _status == On ? openLight() : closeLight();
}

void S_baseLamp::openLight() {
    soundEffect::playEffectsfx(sfx::kLampSwitch);
    if (_bulb) {
        _bulb->color(kWhite);
    }
    for (const Ref<Sprite>& glow : _light) {
        // Ends a fade left over from a quick earlier tap, which would work against this one.
        glow->stopAllActions().line({fadeIn(kFadeSeconds)});
    }
}

void S_baseLamp::closeLight() {
    soundEffect::playEffectsfx(sfx::kLampSwitch);
    if (_bulb) {
        _bulb->color(kDarkBulb);
    }
    for (const Ref<Sprite>& glow : _light) {
        glow->stopAllActions().line({fadeOut(kFadeSeconds)});
    }
}

void S_baseLamp::darkenWorld(double change) {
    Node& mask = *MivoTool::rootNode()._mask;
    mask.opacity(mask.opacity() + change);
}

}  // namespace daytrip
