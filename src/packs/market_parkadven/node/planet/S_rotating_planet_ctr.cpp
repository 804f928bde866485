#include "packs/market_parkadven/node/planet/S_rotating_planet_ctr.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet.h"

namespace daytrip::parkadven {

S_rotating_planet_ctr::S_rotating_planet_ctr(const Params& params) : S_base_ctr(params) {
    // The ride's row comes first, and the buttons show what it is doing.
    const Ref<S_rotating_planet>& ride = mainLayer()._rotetingPlanet;
    _isOpen = ride && ride->_isOpen;
}

void S_rotating_planet_ctr::onRender() {
    S_base_ctr::onRender();
    mainLayer()._rotetingPlanetCtr = this;
}

Ride* S_rotating_planet_ctr::targetMachine() {
    return mainLayer()._rotetingPlanet.get();
}

}  // namespace daytrip::parkadven
