/*
 * Sorts a drop onto the left surface, the right one or the floor. It accepts every node, since
 * whatever does not fit goes to placeFloor().
 */
#include "packs/market_parkcomplex/node/shop/S_clothCabinet_plateform.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr double kWidest = 110;
constexpr double kStepX = 290;
constexpr double kRightEnd = 470;

}  // namespace

S_clothCabinet_plateform::S_clothCabinet_plateform(const Params& params) : ShopShelf(params) {
    _categoryName = "s_clothCabinet_plateform";
    _imgName = "parkcomplex/static/shop/plateform.png";
}

bool S_clothCabinet_plateform::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    const bool fits = node.isDynamic() && box.width <= kWidest;
    if (fits && pos.x > 10 && pos.x < kStepX && pos.y > 75) {
        // The right edge stays on the surface: a thing 110 wide has its foot at 235 at most here,
        // and at 415 on the right surface. A foot at exactly 290 goes to the floor.
        Tool::limitNodePos(pos, 70, kStepX - box.width / 2, 75, 170);
        node.standOn(*this, {.pos = pos});
    } else if (fits && pos.x > kStepX && pos.x < kRightEnd && pos.y > 20 && pos.y < 150) {
        Tool::limitNodePos(pos, kStepX, kRightEnd - box.width / 2, 45, 100);
        node.standOn(*this, {.pos = pos});
    } else {
        placeFloor(node);
    }
    return true;
}

}  // namespace daytrip::parkcomplex
