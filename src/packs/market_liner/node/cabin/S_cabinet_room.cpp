/*
 * Sorts a drop into the cubbyhole, the shelf or the counter by its place and size, trying the
 * highest first.
 */
#include "packs/market_liner/node/cabin/S_cabinet_room.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr double kShelvesFrom = 150;
}  // namespace

S_cabinet_room::S_cabinet_room(const Params& params) : Storage(params) {
    _categoryName = "S_cabinet_room";
    _imgName = "liner/2/static/cabinet_room/1.png";
}

void S_cabinet_room::loadOther() {
    D::img("liner/2/static/cabinet_room/2.png").to(*this, 9999).p(-16, 226);
    D::img("liner/2/static/cabinet_room/mask.png").to(*this, 335).p(175.9, 249.9);
}

bool S_cabinet_room::isStowed(const Movable& node) const {
    // The cubbyhole's 257 and the shelf's 166 lie above this bound and the counter's 80 to 130
    // below it, so the y alone tells them apart.
    return node.py() > kShelvesFrom;
}

bool S_cabinet_room::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const double left = 10 + box.width / 2;
    const double right = cw() - box.width / 2 - 30;
    Point pos = dropPoint(box);
    if (node.isRole() || box.width > 150 || pos.x < 0) {
        return false;
    }
    // A failed test falls through to the next place down: at y 240 and x 100 a low item lands on
    // the shelf, and one 86 or more high on the counter at 130.
    if (pos.y >= 230 && pos.x > 140 && pos.x < right && box.width < 75) {
        stow(node, {Tool::limit(pos.x, 170, 180), 257}, 5);
    } else if (pos.y >= kShelvesFrom && pos.x < right && box.height < 86) {
        stow(node, {Tool::limit(pos.x, left, right - 40), 166}, 1);
    } else if (pos.x < cw() && pos.y > 50) {
        Tool::limitNodePos(pos, left, right, 80, 130);
        node.standOn(*this, {.pos = pos, .high = 5});
    } else {
        return false;
    }
    return true;
}

}  // namespace daytrip::liner
