/*
 * Gives rides a timed stop and a rumble tied to their place in the world. Both restart cleanly: an
 * earlier timer or sound is stopped before a new one begins.
 */
#include "packs/market_parkadven/node/ParkRide.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr double kRunSeconds = 60;
constexpr SoundId kRumble{26134007};

}  // namespace

double ParkRide::rate() const {
    return controller() ? controller()->getRate() : 0;
}

void ParkRide::delayTurnOff() {
    stopDelayTurnOff();
    // The controller is looked up when the minute ends, not when it starts.
    _delayTurnOffAct = line(
        {delay(kRunSeconds), fn([this] { controller() ? controller()->stopEvent() : turnOff(); })});
}

void ParkRide::loadEffect() {
    stopEffect();
    _effect = soundEffect::playEffectsfx(kRumble);
    Tool::setEffect(_effect, {MivoTool::rootNode().convertToNodeSpace(worldpoint()).x, 0}, V::w_2(),
                    V::w());
    MivoTool::startSetSoundArea();
}

void ParkRide::stopEffect() {
    // The area needs the old handle, which the next line replaces.
    sound::stopSoundArea(_effect);
    _effect = sound::stopSound(_effect);
}

}  // namespace daytrip::parkadven
