/*
 * Stows a dropped node on the table's top or in the space below, by the height of the drop, and
 * refuses what is too wide or falls beside it.
 */
#include "packs/market_liner/node/cabin/S_bedside_table.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_bedside_table::S_bedside_table(const Params& params) : Storage(params) {
    _categoryName = "s_bedside_table";
    _imgName = "liner/2/static/bedside_table/1.png";
}

void S_bedside_table::loadOther() {
    D::img("liner/2/static/bedside_table/mask.png").to(*this, 999).p(64.4, 55.1);
}

bool S_bedside_table::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const double right = cw() - box.width / 2;
    Point pos = dropPoint(box);
    if (pos.x < 0 || pos.x > cw() || box.width > 90) {
        return false;
    }
    if (pos.y > 70) {
        // A drop at y 80 is raised to 95. One at 70 or lower must be under 72 high and lands at
        // 20.
        Tool::limitNodePos(pos, 30, right - 20, 95, 100);
    } else if (pos.y > 0 && box.height < 72) {
        Tool::limitNodePos(pos, 60, right - 12, 20, 20);
    } else {
        return false;
    }
    stow(node, pos, 2);
    return true;
}

Rect S_bedside_table::dropArea() const {
    return {0, 0, cw(), ch() + 30};
}

}  // namespace daytrip::liner
