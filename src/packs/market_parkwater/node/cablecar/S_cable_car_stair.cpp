/*
 * Lets roles and things under 250 wide stand on the rock, and squashes it briefly as feedback.
 */
#include "packs/market_parkwater/node/cablecar/S_cable_car_stair.h"

#include "host/Kit.h"

namespace daytrip::parkwater {

S_cable_car_stair::S_cable_car_stair(const Params& params) : StaticNode(params) {
    _categoryName = "s_cable_car_stair";
    _imgName = "parkwater/static/cablecar/4.png";
    _canPlaceRole = true;
}

bool S_cable_car_stair::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (pos.x <= 120 || pos.x >= 325 || pos.y <= 0 || pos.y >= ch() - 20 || box.width >= 250) {
        return false;
    }
    // The standing area is narrower than the area that accepts drops: a box 100 wide let go at 300
    // moves to 210.
    Tool::limitNodePos(pos, box.width / 2 + 120, 260 - box.width / 2, 23, 76);
    // A role cheers about every second time.
    if (Role* role = node.asRole(); role && N::random(1, 2) == 1) {
        role->play_happy();
    }
    node.standOn(*this, {.pos = pos});
    return true;
}

void S_cable_car_stair::feedback() {
    line({delay(0.2), scaleTo(0.1, 1.05 * _size, 0.95 * _size), scaleTo(0.1, _size)});
}

}  // namespace daytrip::parkwater
