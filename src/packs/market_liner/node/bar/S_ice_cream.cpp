/*
 * Builds a tub from its params: the tag, 1 to 4, picks the picture, and `_carryId` keeps its
 * default unless given.
 */
#include "packs/market_liner/node/bar/S_ice_cream.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_ice_cream::S_ice_cream(const Params& params) : StaticNode(params) {
    _categoryName = "s_ice_cream";
    _tag = params["tag"].integerIn(1, 4, 1);
    _imgName = fmt::format("liner/1/static/ice_craem/{}.png", _tag);
    _carryId = params["carryId"].integer(_carryId);
}

}  // namespace daytrip::liner
