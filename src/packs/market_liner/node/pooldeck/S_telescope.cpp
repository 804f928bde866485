/*
 * Asks MainLayer for the telescope popup on a touch, but only if tapWobble returns true; otherwise
 * the touch opens nothing.
 */
#include "packs/market_liner/node/pooldeck/S_telescope.h"

#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {

S_telescope::S_telescope(const Params& params) : StaticNode(params) {
    _categoryName = "s_telescope";
    _imgName = "liner/2/static/telescope/1.png";
    _ignoreDetect = true;
}

void S_telescope::onTouchBegan2(const Touch&) {
    if (tapWobble()) {
        mainLayer().loadTelescopePopup();
    }
}

}  // namespace daytrip::liner
