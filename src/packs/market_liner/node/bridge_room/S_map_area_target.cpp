/*
 * Takes only a boomerang, and judges it by its tip, the middle of the right edge of its box, not
 * by its drop point.
 */
#include "packs/market_liner/node/bridge_room/S_map_area_target.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_map_area_target::S_map_area_target(const Params& params) : StaticNode(params) {
    _categoryName = "s_map_area_target";
    _imgName = "liner/1/static/map_area/target.png";
    _anchor = {0.5, 0.5};
}

bool S_map_area_target::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    if (!node.isCategory("d_boomerang") || TH::isTouchAlpha(*this, {box.right(), box.center().y})) {
        return false;
    }
    node.standOn(*this, {.pos = dropPoint(box), .high = 0});
    // Moved out to the target's parent before the flight starts, so it no longer hangs on the
    // target.
    Tool::resetParent(node, *getParent(), 9999);
    node.as<DynamicNode>()->flyAct(*this);
    return true;
}

void S_map_area_target::rightAct() {
    line({scaleTo(0.2, 0.9), scaleTo(0.2, 1)});
}

}  // namespace daytrip::liner
