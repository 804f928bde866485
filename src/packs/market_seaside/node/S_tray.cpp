/*
 * Catches dynamic nodes dropped on or near a slanted top and moves them onto it.
 */
#include "packs/market_seaside/node/S_tray.h"

#include "host/Kit.h"
#include "packs/market_seaside/node/Tabletop.h"

namespace daytrip::seaside {

S_tray::S_tray(const Params& params) : StaticNode(params) {
    _categoryName = "s_tray";
    _imgName = "seaside/static/desk/1.png";
}

void S_tray::loadOther() {
    D::img("seaside/static/desk/2.png").to(*this, -100).p(247.3, 272.9);
}

bool S_tray::staticJudgeNode(Movable& node) {
    Point pos = dropPoint(node.getBoundingBoxWorld());
    // At y 120 the top runs from x 49 to 464 and catches drops between 19 and 494, so one at 25
    // moves to 49.
    const SlantedSpan top(pos.y);
    if (!node.isDynamic() || pos.y <= 80 || !top.catches(pos.x)) {
        return false;
    }
    Tool::limitNodePos(pos, top.minX, top.maxX, 90, 160);
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::seaside
