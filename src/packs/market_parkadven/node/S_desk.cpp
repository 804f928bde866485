/*
 * Keeps things dropped high enough on the desk and sends the rest to the floor at its right, so
 * every drop is accepted.
 */
#include "packs/market_parkadven/node/S_desk.h"

#include "host/Kit.h"

namespace daytrip::parkadven {

S_desk::S_desk(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk";
    _imgName = "parkadven/static/desk/desk.png";
    _ignoreTouch = true;
}

bool S_desk::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    if (Point pos = dropPoint(box); node.isDynamic() && pos.y > 55) {
        // A thing 50 wide is held between x 50 and 294.
        Tool::limitNodePos(pos, 25 + box.width / 2, 319 - box.width / 2, 95, 140);
        node.standOn(*this, {.pos = pos});
    } else {
        placeFloor(node);
    }
    return true;
}

void S_desk::placeFloor(Movable& node, std::optional<double>, bool) {
    placeNodeSide(node);
}

void S_desk::placeNodeSide(Movable& node) const {
    Point floor = MivoTool::getFloorPoint(node);
    // A node from the left also lands on the right, only with a wider gap.
    const double gap = floor.x < _position.x ? RD::number(30, 35) : RD::number(15, 20);
    const double clear =
        getBoundingBoxWorld().width / 2 + Tool::getChangeAnchorOffset(node, {0, 0}).x;
    floor.x = _position.x + gap + clear / MARKET_BG_SCALE2;
    node.placeFloor(floor);
}

}  // namespace daytrip::parkadven
