/*
 * A dynamic item whose drop point lies strictly inside the 300 by 100 area is taken and moved onto
 * a low strip.
 */
#include "packs/market_liner/node/bridge_room/S_console_desk_left.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {

S_console_desk_left::S_console_desk_left(const Params& params) : StaticNode(params) {
    _categoryName = "s_console_desk_left";
}

void S_console_desk_left::loadOther() {
    contentSize({300, 100});
    mainLayer()._consoleDeskL = this;
}

bool S_console_desk_left::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (!node.isDynamic() || pos.x <= 0 || pos.x >= cw() || pos.y <= 0 || pos.y >= ch()) {
        return false;
    }
    // Half the width is kept free at both ends: an item 80 wide dropped at (10, 70) lands at (40,
    // 15).
    Tool::limitNodePos(pos, box.width / 2, cw() - box.width / 2, 5, 15);
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::liner
