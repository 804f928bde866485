/*
 * Shows the pedestal's image and lays its shadow beside it.
 */
#include "packs/market_parkcomplex/node/fountain/S_fountain_platform.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {

S_fountain_platform::S_fountain_platform(const Params& params) : StaticNode(params) {
    _categoryName = "s_fountain_platform";
    _imgName = "parkcomplex/static/fountain/platform.png";
    _ignoreTouch = true;
    _ignoreDetect = true;
}

void S_fountain_platform::loadOther() {
    // The shadow hangs on the parent, so its position is in the parent's coordinates and a parent
    // must exist by now.
    D::img("parkcomplex/static/fountain/platform_shadow.png").to(*getParent(), 55).p(186.1, 71.8);
}

}  // namespace daytrip::parkcomplex
