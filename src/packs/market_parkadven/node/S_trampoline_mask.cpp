/*
 * Judges a drop by an edge of its box, not by its middle, and puts what it catches on the floor:
 * with "left" and a width of 278, a box 100 wide is caught below x 189.
 */
#include "packs/market_parkadven/node/S_trampoline_mask.h"

#include "host/Kit.h"

namespace daytrip::parkadven {

S_trampoline_mask::S_trampoline_mask(const Params& params)
    : StaticNode(params), _dir(params["dir"].text()) {
    _categoryName = "s_trampoline_mask";
}

bool S_trampoline_mask::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const double x = dropPoint(box).x;
    const bool caught = (_dir == "left" && x - box.width / 2 < cw() / 2) ||
                        (_dir == "right" && x + box.width / 2 > cw());
    if (caught) {
        placeFloor(node);
    }
    return caught;
}

}  // namespace daytrip::parkadven
