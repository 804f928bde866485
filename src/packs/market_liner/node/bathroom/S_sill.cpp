/*
 * Holds small nodes on a slanting strip 80 wide and sends others near it to the floor.
 */
#include "packs/market_liner/node/bathroom/S_sill.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr double kLedgeWidth = 80;
}  // namespace

S_sill::S_sill(const Params& params) : StaticNode(params) {
    _categoryName = "s_sill";
    contentSize({530, 300});
}

bool S_sill::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const double half = box.width / 2;
    Point pos = dropPoint(box);
    const double edge = (ch() - pos.y) * 1.45;
    if (pos.x - edge > -kLedgeWidth && pos.y > 0 && box.width < 100) {
        // The strip moves right as y falls: at y 200 of 300 it starts at 100 * 1.45 = 145, so a
        // node 40 wide is kept between 165 and 205.
        const double left = Tool::limit(edge, 0, 430);
        Tool::limitNodePos(pos, left + half, left + kLedgeWidth - half, 0, 290);
        node.standOn(*this, {.pos = pos, .high = 5});
        return true;
    }
    if (pos.x + half < 80 || pos.x - half > 290) {
        return false;
    }
    placeFloor(node, -80);
    return true;
}

Rect S_sill::dropArea() const {
    return {0, 0, cw(), ch() * 2};
}

}  // namespace daytrip::liner
