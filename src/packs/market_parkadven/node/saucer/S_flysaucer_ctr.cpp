/*
 * Publishes the stand on the main layer, where the saucer finds it, and finds the saucer there in
 * turn as the ride to control.
 */
#include "packs/market_parkadven/node/saucer/S_flysaucer_ctr.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/saucer/S_flysaucer.h"

namespace daytrip::parkadven {

void S_flysaucer_ctr::onRender() {
    S_base_ctr::onRender();
    mainLayer()._flysaucerCtr = this;
}

Ride* S_flysaucer_ctr::targetMachine() {
    return mainLayer()._flysaucer.get();
}

}  // namespace daytrip::parkadven
