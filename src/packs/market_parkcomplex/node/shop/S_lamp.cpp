/*
 * Switches the lamp on a tap, saves the state, swaps the two images and changes the opacity of the
 * root node's shared mask by one step.
 */
#include "packs/market_parkcomplex/node/shop/S_lamp.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr SoundId kOnSound{26106006};
constexpr SoundId kOffSound{26106007};
constexpr double kDarknessStep = 10;

}  // namespace

S_lamp::S_lamp(const Params& params)
    : StaticNode(params), _openTag(params["openTag"].integerIn(On, Off, On)) {
    _categoryName = "s_lamp";
    _ignoreDetect = true;
    _tag = params["tag"].integerIn(1, 1, 1);
}

void S_lamp::loadOther() {
    contentSize({95, 110});
    const std::string folder = fmt::format("parkcomplex/static/lamp/{}/", _tag);
    _openType = D::img(folder + "1.png").to(*this, 0).p(52.1, 53.7);
    _closeType = D::img(folder + "2.png").to(*this, 0).p(51.1, 55.7).hide();
}

void S_lamp::initData() {
    // The images start out as lit, so only an unlit lamp needs work. The mask step is relative,
    // and taking it for a lit lamp would lighten the mask without cause.
    if (_openTag == Off) {
        showOpenTag();
        setMaskOpacity();
    }
}

void S_lamp::onTouchBegan2(const Touch&) {
    // Locks out taps for the 0.2 seconds of the bob.
    if (std::exchange(_isTouch, true)) {
        return;
    }
    line({moveBy(0.1, {0, -10}), moveTo(0.1, _position), fn([this] { _isTouch = false; })});
    lampEvent();
}

void S_lamp::lampEvent() {
    // Flipped first, as the steps below read the new state.
    _openTag = _openTag == On ? Off : On;
    saveParam("openTag", _openTag);
    setMaskOpacity();
    showOpenTag();
    soundEffect::playEffectsfx(_openTag == On ? kOnSound : kOffSound);
}

void S_lamp::showOpenTag() {
    _openType->visible(_openTag == On);
    _closeType->visible(_openTag == Off);
}

void S_lamp::setMaskOpacity() const {
    Node& mask = *MivoTool::rootNode()._mask;
    const double step = _openTag == On ? -kDarknessStep : kDarknessStep;
    // Switching off takes an opacity of 0 to 10, and switching on takes it back.
    mask.opacity(Tool::limit(mask.opacity() + step, 0, 255));
}

}  // namespace daytrip::parkcomplex
