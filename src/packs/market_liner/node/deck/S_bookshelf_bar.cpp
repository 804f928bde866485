/*
 * Places a dropped item on the railed top or the lower shelf, split at y 130, and refuses roles
 * and items too big for the chosen level.
 */
#include "packs/market_liner/node/deck/S_bookshelf_bar.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_bookshelf_bar::S_bookshelf_bar(const Params& params) : StaticNode(params) {
    _categoryName = "s_bookshelf_bar";
    _imgName = "liner/2/static/bookshelf/1.png";
    _ignoreTouch = true;
}

void S_bookshelf_bar::loadOther() {
    D::img("liner/2/static/bookshelf/bar.png").to(*this, 999).p(66.8, 148.9);
}

bool S_bookshelf_bar::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    const bool upper = pos.y >= 130;
    // The top takes items under 150 high, the lower shelf only those under 65.
    const bool fits = !node.isRole() && box.width <= 150 && box.height < (upper ? 150 : 65);
    if (!fits || pos.x <= 0 || pos.x >= cw() || pos.y <= 70) {
        return false;
    }
    const double shelf = upper ? 150 : 80;
    Tool::limitNodePos(pos, 10 + box.width / 2, cw() - box.width / 2 - 30, shelf, shelf + 5);
    // Added after the limits, which apply to the drop point and not to the node's anchor.
    pos += Tool::getChangeAnchorOffset(node);
    node.placeNode(*this, {.pos = pos, .z = getZorByIndex(upper ? Upper : Lower, pos), .high = 5});
    return true;
}

std::optional<double> S_bookshelf_bar::getZorByIndex(Shelf index, Point pos) {
    // A higher y gives a lower z, so things further back are drawn behind: y 150 gives 1499, y 155
    // gives 1449.
    return index == Upper ? std::optional(2999 - 10 * pos.y) : std::nullopt;
}

Rect S_bookshelf_bar::dropArea() const {
    return {0, 0, cw(), ch() * 2};
}

}  // namespace daytrip::liner
