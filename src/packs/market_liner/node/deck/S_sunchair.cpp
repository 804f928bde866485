/*
 * Draws the chair itself rather than through an image name; the size is set first because cw() / 2
 * - 40 then gives x 25.
 */
#include "packs/market_liner/node/deck/S_sunchair.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_sunchair::S_sunchair(const Params& params)
    : Recliner(params, {{90, 110}, {0, 80, 100, 10}, -kOpen, -5}) {
    _categoryName = TAG;
}

void S_sunchair::loadOther() {
    contentSize({130, 160});
    D::img("liner/2/static/sunchair.png").to(*this).anchor(kFoot).p(cw() / 2 - 40, 0);
}

}  // namespace daytrip::liner
