/*
 * Sorts what is dropped on the bench: things are laid on it, and one standing role may sit. A
 * false answer leaves the node to the caller.
 */
#include "packs/market_parkadven/node/S_chair.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr Point kSeat{130, 55};

}  // namespace

S_chair::S_chair(const Params& params) : StaticNode(params) {
    _categoryName = "s_chair";
    _imgName = "parkadven/static/trampoline/chair.png";
    _ignoreTouch = true;
    _canPlaceRole = true;
}

bool S_chair::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (node.isDynamic() && pos.y > 25) {
        // Half the width keeps the edges on the bench: a thing 40 wide stays between x 79 and 184.
        Tool::limitNodePos(pos, 59 + box.width / 2, 204 - box.width / 2, 50, 66);
        node.standOn(*this, {.pos = pos});
        return true;
    }
    Role* role = node.asRole();
    if (role && role->isStanding() && heldRoles().empty() && pos.x > 0 && pos.x < cw() &&
        pos.y > 5) {
        role->standOn(*this, {.pos = dealWithRoleNode(*role)});
        return true;
    }
    return false;
}

Point S_chair::dealWithRoleNode(Role& role) {
    // If sitAction answers 30, the foot goes to (130, 25).
    return kSeat - Point{0, role.sitAction()};
}

void S_chair::roleTouchBegan(Role& role) {
    role.standUp();
}

}  // namespace daytrip::parkadven
