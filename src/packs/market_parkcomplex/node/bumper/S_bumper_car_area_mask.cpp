/*
 * Moves whatever is dropped on it to the nearer side, then answers false so that the node is not
 * kept here.
 */
#include "packs/market_parkcomplex/node/bumper/S_bumper_car_area_mask.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {

S_bumper_car_area_mask::S_bumper_car_area_mask(const Params& params) : StaticNode(params) {
    _categoryName = "s_bumper_car_area_mask";
}

void S_bumper_car_area_mask::loadOther() {
    contentSize({65, 800});
}

bool S_bumper_car_area_mask::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    // Half the node's width beyond the edge: a node 100 wide goes to -50 or 115.
    const double clearX = pos.x < cw() / 2 ? -box.width / 2 : cw() + box.width / 2;
    node.px(node.px() + clearX - pos.x);
    if (pos.y < 150) {
        node.py(140);
    }
    return false;
}

}  // namespace daytrip::parkcomplex
