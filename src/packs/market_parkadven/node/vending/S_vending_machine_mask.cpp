/*
 * Takes a node if the drop point's x plus half the box width lies beyond the right edge, 278, and
 * puts it on the floor; otherwise it declines.
 */
#include "packs/market_parkadven/node/vending/S_vending_machine_mask.h"

#include "host/Kit.h"

namespace daytrip::parkadven {

S_vending_machine_mask::S_vending_machine_mask(const Params& params) : StaticNode(params) {
    _categoryName = "s_vending_machine_mask";
}

bool S_vending_machine_mask::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const bool caught = dropPoint(box).x + box.width / 2 > cw();
    if (caught) {
        placeFloor(node);
    }
    return caught;
}

}  // namespace daytrip::parkadven
