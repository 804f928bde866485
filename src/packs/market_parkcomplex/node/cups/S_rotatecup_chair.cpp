#include "packs/market_parkcomplex/node/cups/S_rotatecup_chair.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

/// In front of the seat and whoever sits on it.
constexpr double kFrontZ = 300;

}  // namespace

S_rotatecup_chair::S_rotatecup_chair(const Params& params)
    : StaticNode(params), _index(params["index"].integerIn(1, 4, 1)) {
    _categoryName = "s_rotatecup_chair";
    _imgName = fmt::format("parkcomplex/static/rotatecup/cup/{}.png", _index);
}

void S_rotatecup_chair::loadOther() {
    D::img(fmt::format("parkcomplex/static/rotatecup/cup/{}_front.png", _index))
        .to(*this, kFrontZ)
        .anchor(0, 0);
}

}  // namespace daytrip::parkcomplex
