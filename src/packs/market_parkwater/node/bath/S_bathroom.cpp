/*
 * Builds the bath house from fixed pictures and sets its size; it has no drop or touch handling of
 * its own.
 */
#include "packs/market_parkwater/node/bath/S_bathroom.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

// Three pictures get this z so that they draw in front of siblings with a lower one.
constexpr double kFrontZ = 2000;

}  // namespace

S_bathroom::S_bathroom(const Params& params) : StaticNode(params) {
    _categoryName = "S_bath";
    _canPlaceRole = true;
}

void S_bathroom::loadOther() {
    contentSize({1020, 430});
    standPicture(*this, "bathroom/1_1_1", {504.9, -20});
    standPicture(*this, "bathroom/1_1_2", {1177.9, -35.9});
    standPicture(*this, "bathroom/1_2_1", {181.6, 361.4}, kFrontZ);
    standPicture(*this, "bathroom/1_2_2", {828.4, 361.4}, kFrontZ);
    standPicture(*this, "drinksshop/10", {327.5, -31.2}, kFrontZ);
}

}  // namespace daytrip::parkwater
