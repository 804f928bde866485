/*
 * Takes a role dropped on the quay before the gangway and, if the gangway is down, sends it on
 * board. The drop test settles where the role stands; roleMove then walks it to the quay's edge,
 * hops it onto the plank and hands it to the gangway, which was already made busy before the first
 * step.
 */
#include "packs/market_liner/node/boarding/S_bridge_area.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/boarding/S_bridge.h"
#include "packs/market_liner/node/world/S_land.h"
#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {
namespace {
constexpr double kPathY = 270;
constexpr double kWalkSpeed = 150;
}  // namespace

S_bridge_area::S_bridge_area(const Params& params) : StaticNode(params) {
    _categoryName = "s_bridge_area";
    _anchor = {0, 0};
    contentSize({180, 134});
}

bool S_bridge_area::staticJudgeNode(Movable& node) {
    Main& layer = mainLayer();
    const Rect box = node.getBoundingBoxWorld();
    const Point foot = dropPoint(box);
    const bool inside = foot.x > 0 && foot.x < cw() && foot.y > 0 && foot.y < ch();
    if (!inside || !S_bridge::canBoard(node) || layer.getInLiner(&node) || layer.getLinerIsMove()) {
        return false;
    }
    Point pos = layer._land->dropPoint(box);
    // Keeps the box's right edge at 870 or less, 10 short of where the walk ends: a role 100 wide
    // is held at 820 and walks on to 830.
    pos.x = std::min(pos.x, 870 - box.width / 2);
    if (layer._bridge && layer._bridge->_isOpen) {
        node.standOn(*layer._land, {.pos = {pos.x, kPathY}, .z = -10 * kPathY, .high = 0});
        roleMove(*node.asRole());
    } else {
        // With the gangway up, or none there, the role stays on the quay, between 271 and 327.
        pos.y = Tool::limit(pos.y, kPathY + 1, 327);
        node.placeFloor(pos + Tool::getChangeAnchorOffset(node));
    }
    return true;
}

void S_bridge_area::roleMove(Role& role) {
    const double half = role.getBoundingBoxWorld().width / 2;
    const Point edge{880 - half, kPathY};
    role.walkAction();
    mainLayer()._bridge->beginWalk(role);
    role.line({
        moveTo((edge.x - role.px()) / kWalkSpeed, edge),
        jumpTo(0.2, {930 - half, 280}, 20),
        fn([&role] {
            // The change of parent comes first, as walkAboard expects a role that is already on
            // the plank.
            role.changeParent(*mainLayer()._liner, S_bridge::kWalkerZ);
            mainLayer()._bridge->walkAboard(role, 0.7, 0.6);
        }),
    });
}

}  // namespace daytrip::liner
