/*
 * Enters a ride in the main layer's list as it is rendered, and runs a powered ride's sound and
 * turn-off timer, each stopped before it is started again.
 */
#include "packs/common/Facility.h"

#include "host/Kit.h"
#include "packs/common/FairLayer.h"

namespace daytrip {
namespace {

constexpr double kRunSeconds = 60;

}  // namespace

void Facility::onRender() {
    StaticNode::onRender();
    // Throws `std::bad_cast` if the main layer is no `FairLayer`.
    dynamic_cast<FairLayer&>(MivoTool::mainLayer())._judgeFacilityTb.emplace_back(this);
}

void PoweredRide::delayTurnOff() {
    stopDelayTurnOff();
    _delayTurnOffAct = plan([this] { controller().stopEvent(); }, kRunSeconds);
}

void PoweredRide::loadEffect(SoundId id, double listenerY) {
    stopEffect();
    _effect = soundEffect::playEffectsfx(id);
    setSoundArea(listenerY);
}

void PoweredRide::setSoundArea(double listenerY) {
    const double x = MivoTool::rootNode().convertToNodeSpace(worldpoint()).x;
    Tool::setEffect(_effect, {x, 0}, V::w_2(), V::w());
    listenAt(listenerY);
}

void PoweredRide::stopSoundArea() {
    sound::stopSoundArea(_effect);
}

void PoweredRide::stopEffect() {
    // Goes first, as it needs the handle that the next line overwrites.
    stopSoundArea();
    _effect = sound::stopSound(_effect);
}

void listenAt(double y) {
    // A half width of 500 and a root at -300 put the view's middle at 800, before the scale is
    // divided out.
    sound::setSoundAreaCenter({(V::w_2() - MivoTool::rootNode().px()) / MARKET_BG_SCALE2, y});
}

}  // namespace daytrip
