/*
 * Switches a lamp between two pictures and shifts the opacity of the root node's mask. lampEvent
 * flips _openTag first, because the saved value, the mask, the pictures, the particles and the
 * sound all follow from it. The mask is changed by a difference, so setMaskOpacity must run just
 * once for each change of state.
 */
#include "packs/market_skiresort/node/summit/S_lamp.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr SoundId kOnSound{26104119};
constexpr SoundId kOffSound{26104114};
constexpr Point kShade{58, -7.7};

Sprite& part(std::string_view name) {
    return D::img(fmt::format("skiresort/static/grillhouse/light/{}.png", name));
}
}  // namespace

S_lamp::S_lamp(const Params& params)
    : StaticNode(params), _openTag(params["openTag"].integerIn(On, Off, On)) {
    _categoryName = TAG;
    _ignoreDetect = true;
    _tag = params["tag"].integerIn(1, std::ssize(_valueTb), 1);
}

void S_lamp::onRender() {
    StaticNode::onRender();
    contentSize({116, 60});
}

void S_lamp::loadOther() {
    part("1").to(*this).anchor(kFoot).p(58, 20);
    _openType = part("1_2").to(*this, -1).anchor(kFoot).p(kShade);
    part("light").to(*_openType, -1).p(40.7, -91.6).scaleX(1.2);
    _closeType = part("1_1").to(*this, -1).anchor(kFoot).p(kShade).hide();
    _particle = Tool::createParticle("dengchenlz", *this).z(500).p(58, -10);
}

void S_lamp::initData() {
    // Only a lamp that loads as off has to darken the mask; for one that is on, the pictures
    // already stand as loadOther made them.
    if (_openTag == Off) {
        setMaskOpacity();
        showLight();
    }
}

void S_lamp::onTouchBegan2(const Touch&) {
    if (std::exchange(_isTouch, true)) {
        return;
    }
    line({moveBy(0.1, {0, -10}), moveTo(0.1, _position), fn([this] { _isTouch = false; })});
    lampEvent();
}

void S_lamp::lampEvent() {
    _openTag = _openTag == On ? Off : On;
    changeStatus();
    setMaskOpacity();
    showLight();
    soundEffect::playEffectsfx(_openTag == On ? kOnSound : kOffSound);
}

void S_lamp::setMaskOpacity() {
    Node& mask = *MivoTool::rootNode()._mask;
    const double step = _valueTb[_tag - 1];
    // From 0, switching off gives 10 and switching on gives 0 again; the limit keeps the result
    // between 0 and 255.
    mask.opacity(Tool::limit(mask.opacity() + (_openTag == On ? -step : step), 0, 255));
}

void S_lamp::showLight() {
    _openType->visible(_openTag == On);
    _closeType->visible(_openTag == Off);
    _openTag == On ? _particle->resetSystem() : _particle->stopSystem();
}

}  // namespace daytrip::skiresort
