/*
 * Catches a drop by its x alone, between 0 and the column's width, and hands the node to
 * placeFloor; the height of the drop is not tested.
 */
#include "packs/market_parkadven/node/planet/S_rotating_planet_mask.h"

#include "host/Kit.h"

namespace daytrip::parkadven {

S_rotating_planet_mask::S_rotating_planet_mask(const Params& params) : StaticNode(params) {
    _categoryName = "s_rotating_planet_mask";
}

bool S_rotating_planet_mask::staticJudgeNode(Movable& node) {
    const double x = dropPoint(node.getBoundingBoxWorld()).x;
    const bool caught = x > 0 && x < cw();
    if (caught) {
        placeFloor(node);
    }
    return caught;
}

}  // namespace daytrip::parkadven
