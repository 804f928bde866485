#include "packs/market_parkwater/node/pool/S_wavespool_ctr.h"

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/pool/S_wavespool.h"

namespace daytrip::parkwater {

namespace {

// The row's point is just where the waves toss surfers and balloons, which would hide the buttons.
// The stand is drawn two of its widths further along the rim, under the umbrella.
constexpr Point kBesideTheSurf{-2, 0};
constexpr double kStandSize = 0.85;

}  // namespace

S_wavespool_ctr::S_wavespool_ctr(const Params& params) : S_base_ctr(params) {
    _categoryName = TAG;
    _ignoreDetect = true;
    _anchor = kBesideTheSurf;
    _size = kStandSize;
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
