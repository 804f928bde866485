/*
 * Turns a circling finger into steps of the wheel. Touches are measured as angles about a hidden
 * hub, and their changes add up until one step is due. The step then swaps the picture, tells the
 * background the direction and keeps the turning sound alive for a moment longer.
 */
#include "packs/market_liner/node/world/S_rudder.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/S_bg.h"

namespace daytrip::liner {
namespace {
constexpr SoundId kTurnSound{26151021};
constexpr int kPictures = 4;
constexpr double kStepDegrees = 4;

std::string wheelPicture(int index) {
    return fmt::format("liner/1/static/rudder/{}.png", index);
}
}  // namespace

S_rudder::S_rudder(const Params& params) : StaticNode(params) {
    _categoryName = "s_rudder";
    _ignoreDetect = true;
    _imgName = wheelPicture(_index);
}

void S_rudder::onRender() {
    StaticNode::onRender();
    mainLayer()._rudder = this;
}

void S_rudder::loadOther() {
    _help = D::img("point.png").to(*this).p(75, ch() / 2).hide();
}

double S_rudder::angleOf(const Touch& touch) const {
    return PT::quadAngle(_help->worldpoint(), touch.point);
}

void S_rudder::onTouchBegan2(const Touch& touch) {
    _lastAngle = angleOf(touch);
    _addAngle = 0;
}

void S_rudder::onTouchMoved2(const Touch& touch) {
    const double angle = angleOf(touch);
    // Stores the new angle while adding the change. Three moves of 1.5 degrees make 4.5, which
    // gives one step, and the sum starts again from 0.
    _addAngle += angle - std::exchange(_lastAngle, angle);
    if (std::abs(_addAngle) > kStepDegrees) {
        changeDisplay(_addAngle > 0 ? 1 : -1);
        _addAngle = 0;
    }
}

void S_rudder::changeDisplay(int dir) {
    // Wraps within 1 to 4; adding kPictures keeps the remainder from going negative. With dir 1,
    // picture 1 gives 3 % 4 + 1 = 4.
    _index = (_index - 1 - dir + kPictures) % kPictures + 1;
    display(wheelPicture(_index));
    mainLayer().background().setMoveCount(dir);
    startEffect();
    stopDelayStopAct();
}

void S_rudder::startEffect() {
    if (!_effect) {
        _effect = soundEffect::playEffectsfx(kTurnSound);
        delayStopAct();
    }
}

void S_rudder::stopEffect() {
    sound::stop(_effect.value_or(SoundHandle{}));
    _effect.reset();
}

void S_rudder::delayStopAct() {
    _delayStopAct = plan([this] { stopEffect(); }, 0.2);
}

void S_rudder::stopDelayStopAct() {
    // Dropping the pending stop first lets the sound run on until 0.2 seconds after the last step.
    _delayStopAct.stop();
    delayStopAct();
}

}  // namespace daytrip::liner
