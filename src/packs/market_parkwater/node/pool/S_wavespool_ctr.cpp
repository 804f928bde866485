#include "packs/market_parkwater/node/pool/S_wavespool_ctr.h"

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/pool/S_wavespool.h"

namespace daytrip::parkwater {

S_wavespool_ctr::S_wavespool_ctr(const Params& params) : S_base_ctr(params) {
    _categoryName = TAG;
    _ignoreDetect = true;
}

void S_wavespool_ctr::loadOther() {
    S_base_ctr::loadOther();
    mainLayer()._wavespoolCtr = this;
}

void S_wavespool_ctr::initData() {
    if (const Ref<S_wavespool>& pool = mainLayer()._wavespool; pool && _isOpen) {
        pool->turnOn(true);
    }
}

Ride* S_wavespool_ctr::targetMachine() {
    return mainLayer()._wavespool.get();
}

}  // namespace daytrip::parkwater
