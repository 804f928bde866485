#include "packs/market_skiresort/node/valley/S_snowmaker.h"

#include "host/Kit.h"
#include "packs/market_skiresort/layer/MainLayer.h"
#include "packs/market_skiresort/node/valley/S_snowmaker_switch.h"

namespace daytrip::skiresort {

void S_snowmaker::onTouchBegan2(const Touch& touch) {
    tapSquash(kTapBounce);
    mainLayer()._snowmakerSwitch->onTouchBegan2(touch);
}

}  // namespace daytrip::skiresort
