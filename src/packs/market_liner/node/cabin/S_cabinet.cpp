/*
 * Stows a dropped item on one of two shelves, chosen by the height of the drop; roles and items
 * over 150 wide or 125 high are refused.
 */
#include "packs/market_liner/node/cabin/S_cabinet.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_cabinet::S_cabinet(const Params& params) : Storage(params) {
    _categoryName = "s_cabinet";
    _imgName = "liner/2/static/cabinet/1.png";
}

void S_cabinet::loadOther() {
    D::img("liner/2/static/cabinet/mask1.png").to(*this, 450).p(124.5, 120);
    D::img("liner/2/static/cabinet/mask2.png").to(*this, 450).p(124.6, 266.6);
}

bool S_cabinet::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    Point pos = dropPoint(box);
    const bool fits = !node.isRole() && box.width <= 150 && box.height <= 125;
    if (!fits || pos.x < 10 || pos.x > cw() - 10 || pos.y <= 10 || pos.y > 300) {
        return false;
    }
    // A drop at y 170 is raised to 200 on the upper shelf; one at 150 is lowered to 70 on the
    // other.
    const bool upper = pos.y > 160;
    Tool::limitNodePos(pos, 40 + box.width / 2, cw() - box.width / 2 - 60, upper ? 200 : 52,
                       upper ? 220 : 70);
    stow(node, pos, 5);
    return true;
}

}  // namespace daytrip::liner
