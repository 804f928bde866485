/*
 * Stands a dropped role behind the table and a small enough item on it, holding both within the
 * table's width.
 */
#include "packs/market_liner/node/deck/S_dining_table.h"

#include <algorithm>

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr int kHolderSlot = 651;
constexpr double kTableZ = 2;
}  // namespace

S_dining_table::S_dining_table(const Params& params) : StaticNode(params) {
    _categoryName = "S_dining_table";
    _tblIndex = params["tblIndex"].integer(kHolderSlot);
}

void S_dining_table::loadOther() {
    contentSize({328, 121.5});
    D::img("liner/2/static/dining_table.png").to(*this, kTableZ).p(center());
}

bool S_dining_table::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const Point pos = dropPoint(box);
    if (pos.x < 0 || pos.x > cw()) {
        return false;
    }
    const double x = Tool::limit(pos.x, 10 + box.width / 2, cw() - box.width / 2 - 10);
    // A role up to 330 high must be dropped above y 0; a taller one may hang lower, so at 400 high
    // the bound is -70.
    if (node.isRole() && pos.y > std::min(0.0, 330 - box.height)) {
        // Short roles are raised to show over the table: one 150 high stands at y 110, one of 220
        // or more at 40. The z of 1 puts them behind the picture at 2.
        node.standOn(
            *this, {.pos = {x, 40 + std::max(0.0, 220 - node.ch())}, .z = kTableZ - 1, .high = 5});
    } else if (!node.isRole() && box.width <= 150 && box.height <= 200 && pos.y > 40) {
        node.standOn(*this, {.pos = {x, Tool::limit(pos.y, 70, 90)}, .high = 5});
    } else {
        return false;
    }
    return true;
}

Rect S_dining_table::dropArea() const {
    return {0, 0, cw(), ch() * 3};
}

}  // namespace daytrip::liner
