/*
 * Sets nodes down on one of two strips of the deck, chosen by the tag. Each terrace adds itself to
 * the main layer's list when it loads, and S_observation_deck sets its riders down on the first
 * entry, so the order of loading matters.
 */
#include "packs/market_liner/node/deck/S_terrace.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {

S_terrace::S_terrace(const Params& params) : StaticNode(params) {
    _categoryName = "s_terrace";
    _canPlaceRole = true;
    _tag = params["tag"].integerIn(Front, Back, Front);
    contentSize(params["contentSize"].size({700, 80}));
}

void S_terrace::loadOther() {
    if (_tag == Front) {
        D::img("liner/2/static/terrace/1.png")
            .to(*this, 9999)
            .anchor(kFoot)
            .p(324, 21.9)
            .scale(1.57);
    }
    mainLayer()._terrace.emplace_back(this);
}

bool S_terrace::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    // Only the front can refuse a drop; the back's plain Point always fills the optional.
    const std::optional<Point> pos =
        _tag == Front ? placeRect1(box, dropPoint(box)) : placeRect2(box, dropPoint(box));
    if (pos) {
        node.standOn(*this, {.pos = *pos, .high = 5});
    }
    return pos.has_value();
}

std::optional<Point> S_terrace::placeRect1(const Rect& box, Point pos) const {
    // Above y 80, the stretch between x 200 and 450 is no place to stand, and the empty result
    // leaves the node unplaced.
    if (pos.x > 200 && pos.x < 450 && pos.y > 80) {
        return {};
    }
    Tool::limitNodePos(pos, 10 + box.width / 2, cw() - box.width / 2 - 10, 35, ch() - 20);
    return pos;
}

Point S_terrace::placeRect2(const Rect& box, Point pos) const {
    // The right limit reaches further than at the front: a box 100 wide may stand at cw() - 20
    // instead of cw() - 60.
    Tool::limitNodePos(pos, 10 + box.width / 2, cw() - box.width / 2 + 30, 90, ch() - 20);
    return pos;
}

// Across the whole screen, wherever the deck holds the view while the terrace is in it.
Rect S_terrace::dropArea() const {
    return {-V::w(), 0, cw() + 2 * V::w(), _tag == Back ? 630 : 90};
}

}  // namespace daytrip::liner
