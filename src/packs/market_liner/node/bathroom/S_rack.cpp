/*
 * Keeps one towel, with _status telling whether the rail is free. staticJudgeNode hangs a towel
 * and marks the rail as holding.
 */
#include "packs/market_liner/node/bathroom/S_rack.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr Point kHook{110.8, -25};
constexpr int kHangingLook = 2;
}  // namespace

S_rack::S_rack(const Params& params) : StaticNode(params) {
    _categoryName = "s_rack";
    _imgName = "liner/2/static/bathtub/1/rack.png";
    _status = params["status"].integerIn(Holding, Empty, Holding);
}

bool S_rack::staticJudgeNode(Movable& node) {
    if (!node.isCategory("d_hair_towel") || _status != Empty) {
        return false;
    }
    node.setNodeStatus(kHangingLook);
    node.placeNode(*this, {.pos = kHook, .z = 99});
    setNodeStatus(Holding);
    return true;
}

void S_rack::nodeTouchBegan(Movable&) {
    // The rail is free as soon as its towel is touched, so the same towel can be dropped back on
    // it.
    setNodeStatus(Empty);
}

}  // namespace daytrip::liner
