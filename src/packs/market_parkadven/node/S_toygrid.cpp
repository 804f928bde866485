/*
 * Lets roles stand on a painted grid and picks the leg they lift from the cell under their feet. A
 * fresh drop and the restoring of held items share one cell search, told apart by the `restoring`
 * flag. Both finish with changeParentToRootNode.
 */
#include "packs/market_parkadven/node/S_toygrid.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

struct Cell {
    Point center;
    double halfWidth;
    double halfHeight;
};
constexpr Cell kCells[] = {{{60, 57}, 22, 31},  {{157, 57}, 29, 18}, {{274, 78}, 32, 26},
                           {{233, 34}, 23, 15}, {{339, 53}, 26, 22}, {{451, 82}, 29, 28},
                           {{418, 33}, 27, 19}, {{526, 58}, 28, 20}, {{612, 55}, 26, 29}};

/// A role whose feet are at `pos` lifts the leg that would be outside the first cell it is on.
void dealWithRoleNode(Role& role, Point pos, bool restoring) {
    // Half the distance between the legs widens each cell, since the point between the feet may
    // lie outside a cell that one foot still touches.
    const double stance = std::abs(role.getLeftLeg().px() - role.getRightLeg().px()) / 2;
    for (const Cell& cell : kCells) {
        const Point off = pos - cell.center;
        // With legs 20 apart, feet at (75, 80) are off the first cell's centre by (15, 23), within
        // 22 + 10 and 31 + 12, so the right leg goes up. Where widened cells overlap, the earlier
        // entry in the table wins.
        if (std::abs(off.x) < cell.halfWidth + stance && std::abs(off.y) < cell.halfHeight + 12) {
            role.legRaiseAction(off.x > 0 ? Role::RightLeg : Role::LeftLeg, restoring);
            return;
        }
    }
}

}  // namespace

S_toygrid::S_toygrid(const Params& params) : StaticNode(params) {
    _categoryName = "s_toygrid";
    _canPlaceRole = true;
}

void S_toygrid::loadOther() {
    Sprite& grid = D::img("parkadven/static/grid.png").to(*this);
    contentSize(grid.contentSize());
    MivoTool::childToMainLayerBg(grid, *this, center(), 1, -9999);
}

void S_toygrid::initData() {
    for (Movable* node : heldItems()) {
        if (Role* role = node->asRole()) {
            dealWithRoleNode(*role, role->point(), true);
        }
        MivoTool::changeParentToRootNode(*node, *this, node->point());
    }
}

bool S_toygrid::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getBoundingBoxWorld());
    Role* role = node.asRole();
    if (!role || foot.x <= 0 || foot.x >= cw() || foot.y <= 0) {
        return false;
    }
    dealWithRoleNode(*role, foot, false);
    role->standOn(*this, {.pos = foot, .high = 0});
    MivoTool::changeParentToRootNode(*role, *this, role->point());
    return true;
}

void S_toygrid::roleTouchBegan(Role& role) {
    role.standUp();
}

}  // namespace daytrip::parkadven
