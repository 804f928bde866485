/*
 * Sets up the parasol and decides where a dropped thing comes to rest on it. Returning false from
 * staticJudgeNode means that the parasol did not take the node.
 */
#include "packs/market_seaside/node/S_beachchair.h"

#include "host/Kit.h"
#include "packs/market_seaside/node/Tabletop.h"

namespace daytrip::seaside {
namespace {
constexpr Point kLeftSlot{85, 26};
constexpr Point kRightSlot{475, 26};
constexpr double kSlotWidth = 180;
}  // namespace

S_beachchair::S_beachchair(const Params& params) : StaticNode(params) {
    _categoryName = "S_beachchair";
    _imgName = "seaside/static/beachchair/1.png";
}

void S_beachchair::loadOther() {
    D::img("seaside/static/beachchair/2.png").to(*this, 9999).p(287.9, 381.6);
}

bool S_beachchair::staticJudgeNode(Movable& node) {
    if (isWaterCraft(node) || !node.isDynamic()) {
        return false;
    }
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    if (node.isCategory("d_chair") && pos.y > 30) {
        // The half in which the chair is dropped picks the slot, and its exact position is
        // discarded.
        pos = pos.x < cw() / 2 ? kLeftSlot : kRightSlot;
    } else if (pos.x > kSlotWidth && pos.x < cw() - kSlotWidth && pos.y > 63) {
        // Half the item's width is added so that its edges, not just its middle, stay clear of the
        // chair slots: an item 60 wide is kept between 210 and cw() - 210.
        const double margin = kSlotWidth + box.width / 2;
        Tool::limitNodePos(pos, margin, cw() - margin, 88, 113);
    } else {
        return false;
    }
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::seaside
