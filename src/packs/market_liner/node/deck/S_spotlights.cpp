/*
 * Steps a wall lamp through its colours by touch and swings a matching beam while it is lit.
 * lampControlEvnet moves the status on, and lampControl then brings the picture, the beam and the
 * swing into line with it. The beam hangs in the floor node and not in the lamp, so its place is
 * worked out from the lamp's world point.
 */
#include "packs/market_liner/node/deck/S_spotlights.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kSwitchSound{26102052};
constexpr double kSwing = 30;

std::string pictureOf(std::string_view part, int status) {
    return fmt::format("liner/2/static/lamp_wall/{}_{}.png", part, status);
}
}  // namespace

S_spotlights::S_spotlights(const Params& params)
    : StaticNode(params), _flipX(params["flipX"].flag()), _offset(params["offset"].point()) {
    _categoryName = "s_spotlights";
    _anchor = params["anchor"].point({0.7, 0.7});
    _ignoreDetect = true;
    _status = params["status"].integerIn(Off, Purple, Off);
    _imgName = pictureOf("lamp", _status);
}

void S_spotlights::loadOther() {
    _light =
        D::img(pictureOf("light", Yellow)).to(mainLayer().getFloorNode(this), 9999).anchor(0.98, 1);
    // Placed only after `_light` is set, because getPatternPos asks the beam for its parent.
    _light->p(getPatternPos()).scaleX(_flipX ? -1 : 1);
    flipX(_flipX);
    // Applies the status from the params, so a lamp that starts lit swings at once.
    lampControl();
    mainLayer()._spotlights.emplace_back(this);
}

Point S_spotlights::getPatternPos() const {
    return _offset + _light->getParent()->convertToNodeSpace(worldpoint());
}

void S_spotlights::onTouchBegan2(const Touch&) {
    // The colour moves on only when tapSquash returns true.
    if (tapSquash({{1.05, 1.05}, {0.98, 0.98}}, kSwitchSound)) {
        lampControlEvnet();
    }
}

void S_spotlights::openLight() {
    if (_status == Off) {
        lampControlEvnet();
    }
}

void S_spotlights::lampControlEvnet() {
    // Purple is the last status and wraps to Off; the others go up by one.
    setNodeStatus(_status == Purple ? Off : _status + 1);
    lampControl();
}

void S_spotlights::lampControl() {
    display(pictureOf("lamp", _status));
    _light->visible(_status != Off);
    if (_status == Off) {
        stopRunEffect();
    } else {
        _light->display(pictureOf("light", _status));
        runEffect();
    }
}

void S_spotlights::runEffect() {
    patternAct(_flipX ? 1 : -1);
}

void S_spotlights::stopRunEffect() {
    stopPatternAct();
}

void S_spotlights::patternAct(int dir) {
    // A change from one colour to the next finds the swing running and leaves it alone, so a
    // second one is not laid over it.
    if (!_lightAct) {
        _lightAct = _light->p(getPatternPos())
                        .cycle({rotateBy(0.4, dir * kSwing), rotateBy(0.4, -dir * kSwing)});
    }
}

void S_spotlights::stopPatternAct() {
    _lightAct.stop();
    // A stop can come in mid-swing, and as the turns are relative, the next swing would start from
    // that leftover angle.
    _light->rotate(0);
}

}  // namespace daytrip::liner
