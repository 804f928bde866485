/*
 * Takes one role lying back, or items while no role is there. With a role in place, an accepted
 * drop goes to the floor instead, and a second role is no exception.
 */
#include "packs/market_liner/node/deck/Recliner.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {

constexpr double kLyingScale = 0.8;
}  // namespace

Recliner::Recliner(const Params& params, const Shape& shape) : StaticNode(params), _shape(shape) {
    _canPlaceRole = true;
}

void Recliner::initData() {
    for (Role* role : heldRoles()) {
        // Gives roles already held at the start the same tilt and scale that layDown gives.
        role->rotate(getAngleNum()).scale(kLyingScale * role->_size);
    }
}

bool Recliner::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    // The width limit of 200 spares roles, so a wide role can still lie down.
    if (pos.y <= 0 || pos.x <= _shape.zoneLeft || pos.x >= cw() ||
        (box.width >= 200 && !node.isRole())) {
        return false;
    }
    if (MivoTool::getRoleChildNum(*this) > 0) {
        placeFloor(node, _shape.floorOffset);
    } else if (Role* role = node.asRole()) {
        layDown(*role, getPoint(node, pos));
    } else {
        node.standOn(*this, {.pos = getPoint(node, pos), .high = 5, .size = node._size});
    }
    return true;
}

Point Recliner::getPoint(const Movable& node, Point pos) const {
    const Rect& area = _shape.itemBox;
    Tool::limitNodePos(pos, area.x, area.right(), area.y, area.top());
    // A role ignores where it was dropped; an item keeps its point, held within `itemBox`.
    return node.isRole() ? _shape.rolePoint : pos;
}

void Recliner::layDown(Role& role, Point seat) {
    // What sitAction returns is taken off the seat's y: with 40, a seat at y 100 puts the role at
    // 60.
    role.standOn(
        *this,
        {.pos = seat - Point{0, role.sitAction()}, .high = 5, .size = kLyingScale * role._size});
    role.rotate(getAngleNum());
}

void Recliner::roleTouchBegan(Role& role) {
    role.recovery();
}

}  // namespace daytrip::liner
