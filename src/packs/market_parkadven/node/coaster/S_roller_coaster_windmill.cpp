/*
 * Assembles a pinwheel from a fixed picture and a leaf that turns, and adds it to the coaster's
 * list once it has entered the scene. A touch and any caller of rotateAction share one path, where
 * the action still running decides whether a new turn begins. The sound follows the turn: it
 * starts just before the leaf moves, and the action's last step closes it.
 */
#include "packs/market_parkadven/node/coaster/S_roller_coaster_windmill.h"

#include "host/Kit.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kWhir{26121001};
constexpr double kTurnSeconds = 2;

}  // namespace

S_roller_coaster_windmill::S_roller_coaster_windmill(const Params& params) : StaticNode(params) {
    _categoryName = "S_roller_coaster_windmill";
    _ignoreDetect = true;
}

void S_roller_coaster_windmill::loadOther() {
    contentSize({61, 77});
    D::img("parkadven/static/rollercoaster/windmill/2.png").to(*this).anchor(kFoot).p(30.5, 0);
    _leaf = D::img("parkadven/static/rollercoaster/windmill/1.png").to(*this);
    _leaf->anchor(0.5, 0.48).p(30.5, 49);
}

void S_roller_coaster_windmill::onEnterTransitionFinish() {
    // Under any other parent the cast yields null and the pinwheel answers to touches alone.
    if (auto* coaster = getParent()->as<S_roller_coaster>()) {
        coaster->_windmillTb.emplace_back(this);
    }
}

void S_roller_coaster_windmill::onTouchBegan2(const Touch&) {
    stopSoundArea();
    touchEvent();
    rotateAction();
}

void S_roller_coaster_windmill::rotateAction(double speed) {
    if (_rotateAct1) {
        return;
    }
    openEffect();
    // The angle is speed times duration, so the default 360 gives 720 degrees, two whole turns
    // that leave the leaf as it began.
    _rotateAct1 =
        _leaf->line({easing(Ease::SineInOut, rotateBy(kTurnSeconds, speed * kTurnSeconds)),
                     fn([this] { closeEffect(); })});
}

void S_roller_coaster_windmill::openEffect() {
    // Ends the sound still held in _effect before the handle is overwritten.
    closeEffect();
    _effect = soundEffect::playEffectsfx(kWhir);
    setSoundArea();
}

void S_roller_coaster_windmill::setSoundArea() {
    Tool::setEffect(_effect, MivoTool::rootNode().convertToNodeSpace(worldpoint()), V::w_2(),
                    V::w_2() + 100);
    listenAt(0);
}

void S_roller_coaster_windmill::stopSoundArea() {
    sound::stopSoundArea(_effect);
}

void S_roller_coaster_windmill::closeEffect() {
    stopSoundArea();
    _effect = sound::stopSound(_effect);
}

}  // namespace daytrip::parkadven
