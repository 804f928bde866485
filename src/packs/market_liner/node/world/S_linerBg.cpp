/*
 * Fills floor 2's holder with its backdrop at two neighbouring depths, the observation deck's sky
 * hidden just in front of the main one, and leaves a pointer to itself with the main layer.
 */
#include "packs/market_liner/node/world/S_linerBg.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/sky/ObservationDeckBg.h"
#include "packs/market_liner/node/sky/S_bg.h"

namespace daytrip::liner {

S_linerBg::S_linerBg(const Params& params) : StaticNode(params) {
    _categoryName = "s_linerBg";
    _ignoreDetect = true;
    _ignoreTouch = true;
}

void S_linerBg::loadOther() {
    contentSize({2, 2});
    _bgNode = MivoTool::build<Bg>(*this, {});
    _bgNode->z(-99999);
    make<ObservationDeckBg>().to(*this, -99998).p(3580, 1000).anchor(kFoot).hide().render();
    mainLayer()._linerBg = this;
}

}  // namespace daytrip::liner
