/*
 * Assembles the pier from three pictures and sorts dropped nodes by height: below 150 they go on
 * the deck, while above it only the seagull is taken.
 */
#include "packs/market_seaside/node/S_bridge.h"

#include "host/Kit.h"

namespace daytrip::seaside {

S_bridge::S_bridge(const Params& params) : StaticNode(params) {
    _categoryName = "s_bridge";
    _imgName = "seaside/static/bridge/1.png";
    _canPlaceRole = true;
}

void S_bridge::loadOther() {
    contentSize({391.5, 209});
    D::img("seaside/static/bridge/2.png").to(*this).p(137.6, 192.5);
    D::img("seaside/static/bridge/3.png").to(*this, -1).p(196.3, 63);
}

bool S_bridge::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const double half = box.width / 2;
    Point pos = dropPoint(box);
    if (pos.y > 0 && pos.y < 150 && pos.x > 0) {
        // A node 80 wide is kept between x 50 and 260. A drop beyond the right end is pulled back
        // too, as only the left side is tested above.
        Tool::limitNodePos(pos, 10 + half, 300 - half, 70, 120);
    } else if (node._name == "seagull" && pos.y > 150) {
        // Equal limits pin the height to 184.
        Tool::limitNodePos(pos, 20 + half, 270 - half, 184, 184);
    } else {
        return false;
    }
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::seaside
