/*
 * Sets up a seat from its parameters, where an area tag of 2 replaces the tag with 3.
 */
#include "packs/market_liner/node/lounge/S_chairlift.h"

namespace daytrip::liner {
namespace {
constexpr int kStoolTag = 3;
}

S_chairlift::S_chairlift(const Params& params) : Furniture(params) {
    if (params["areaTag"].integer() == 2) {
        _tag = kStoolTag;
    }
    flipX(params["isFlipX"].flag());
}

}  // namespace daytrip::liner
