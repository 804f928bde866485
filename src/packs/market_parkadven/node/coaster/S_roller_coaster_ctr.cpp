/*
 * Enters the control stand in the main layer, where the coaster looks it up, and names the layer's
 * park coaster as its target.
 */
#include "packs/market_parkadven/node/coaster/S_roller_coaster_ctr.h"

#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"

namespace daytrip::parkadven {

void S_roller_coaster_ctr::onRender() {
    S_base_ctr::onRender();
    mainLayer()._rollerCoasterCtr = this;
}

Ride* S_roller_coaster_ctr::targetMachine() {
    return mainLayer()._rollerCoaster.get();
}

}  // namespace daytrip::parkadven
