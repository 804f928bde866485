#include "packs/market_liner/node/deck/Recliner.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr double kLyingAngle = -45;
constexpr double kLyingScale = 0.8;
}  // namespace

Recliner::Recliner(const Params& params, const Shape& shape) : StaticNode(params), _shape(shape) {
    _canPlaceRole = true;
}

void Recliner::initData() {
    for (Role* role : heldRoles()) {
        role->rotate(kLyingAngle).scale(kLyingScale * role->_size);
    }
}

bool Recliner::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (pos.y <= 0 || pos.x <= _shape.zoneLeft || pos.x >= cw() ||
        (box.width >= 200 && !node.isRole())) {
        return false;
    }
    if (MivoTool::getRoleChildNum(*this) > 0) {
        placeFloor(node, _shape.floorOffset);
    } else if (Role* role = node.asRole()) {
        layDown(*role);
    } else {
        const Rect& area = _shape.itemBox;
        Tool::limitNodePos(pos, area.x, area.right(), area.y, area.top());
        node.standOn(*this, {.pos = pos, .high = 5, .size = node._size});
    }
    return true;
}

void Recliner::layDown(Role& role) {
    role.standOn(*this, {.pos = _shape.rolePoint - Point{0, role.sitAction()},
                         .high = 5,
                         .size = kLyingScale * role._size});
    role.rotate(kLyingAngle);
}

void Recliner::roleTouchBegan(Role& role) {
    role.recovery();
}

}  // namespace daytrip::liner
