/*
 * Takes dynamic items that are narrow enough, or an interphone of any width, and moves them into a
 * slanting band. Only x decides whether a drop is accepted; its height is just limited.
 */
#include "packs/market_liner/node/bridge_room/S_console_desk_right.h"

#include "host/Kit.h"
#include "packs/market_liner/layer/MainLayer.h"

namespace daytrip::liner {
namespace {
constexpr double kMinY = 68;
constexpr double kMaxY = 148;

/// The x at height `y` of an edge that runs from `front` to `back`.
double edgeAt(double front, double back, double y) {
    return std::lerp(front, back, (y - kMinY) / (kMaxY - kMinY));
}
}  // namespace

S_console_desk_right::S_console_desk_right(const Params& params) : StaticNode(params) {
    _categoryName = "s_console_desk_right";
}

void S_console_desk_right::loadOther() {
    contentSize({219.5, 319});
    mainLayer()._consoleDeskR = this;
}

bool S_console_desk_right::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Point pos = dropPoint(box);
    const bool fits = node.isCategory("d_interphone") || box.width < 60;
    if (!node.isDynamic() || !fits || pos.x <= 10 || pos.x >= cw() - 50) {
        return false;
    }
    // The height must be settled first, because both side edges depend on it. At y 108, halfway
    // up, they lie at 49.6 and 96.9, so an item 20 wide may stand from 59.6 to 86.9.
    pos.y = Tool::limit(pos.y, kMinY, kMaxY);
    pos.x = Tool::limit(pos.x, edgeAt(66.1, 33.1, pos.y) + box.width / 2,
                        edgeAt(114.6, 79.2, pos.y) - box.width / 2);
    node.standOn(*this, {.pos = pos});
    return true;
}

}  // namespace daytrip::liner
