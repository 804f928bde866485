/*
 * Hands the shared bin its picture and a constructor value of 70.
 */
#include "packs/market_liner/node/boarding/S_dustbin.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_dustbin::S_dustbin(const Params& params) : Bin(params, 70) {
    _imgName = "liner/1/static/dustbin/1.png";
}

}  // namespace daytrip::liner
