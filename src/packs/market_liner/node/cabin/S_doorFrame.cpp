/*
 * Sets up a box that ignores touches and takes its size from its params.
 */
#include "packs/market_liner/node/cabin/S_doorFrame.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_doorFrame::S_doorFrame(const Params& params) : StaticNode(params) {
    _categoryName = "s_doorFrame";
    _ignoreTouch = true;
    contentSize(params["contenterSize"].size());
}

}  // namespace daytrip::liner
