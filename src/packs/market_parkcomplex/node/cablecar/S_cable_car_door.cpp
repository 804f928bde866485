/*
 * Gives the base door its two sounds, one for opening and one for closing; when they play is the
 * base's affair.
 */
#include "packs/market_parkcomplex/node/cablecar/S_cable_car_door.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {
constexpr SoundId kOpenSound{26124002};
constexpr SoundId kCloseSound{26124001};
}  // namespace

void S_cable_car_door::openDoorEffect() {
    soundEffect::playEffectsfx(kOpenSound);
}

void S_cable_car_door::closeDoorEffect() {
    soundEffect::playEffectsfx(kCloseSound);
}

}  // namespace daytrip::parkcomplex
