/*
 * Takes each drop it is asked to judge, either onto the table top or to the floor.
 */
#include "packs/market_liner/node/deck/S_tea_table.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_tea_table::S_tea_table(const Params& params) : StaticNode(params) {
    _categoryName = "s_tea_table";
    _imgName = "liner/2/static/tea_table.png";
}

bool S_tea_table::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    const bool fits = !node.isRole() && box.width <= 150 && box.height <= 200;
    if (fits && pos.x > -20 && pos.x < cw() && pos.y > 70) {
        // A thing 100 wide is kept between x 60 and cw() - 60; one let go at y 71 is raised to
        // 100.
        Tool::limitNodePos(pos, 10 + box.width / 2, cw() - box.width / 2 - 10, 100, 130);
        node.standOn(*this, {.pos = pos, .high = 5});
    } else {
        placeFloor(node, -50);
    }
    return true;
}

Rect S_tea_table::dropArea() const {
    return {0, 0, cw(), ch() * 3};
}

}  // namespace daytrip::liner
