/*
 * Accepts each drop and moves its foot into the walkable part of the block it landed on. The
 * branches are tried in order, and a foot that matches none stays where it is.
 */
#include "packs/market_mermaidpark/node/stage/S_platform.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"

namespace daytrip::mermaidpark {

S_platform::S_platform(const Params& params) : StaticNode(params) {
    _categoryName = "s_platform";
    _imgName = "park/static/platform/1_1.png";
    _ignoreTouch = true;
    _canPlaceRole = true;
}

void S_platform::loadOther() {
    D::img("park/static/platform/1_2.png").to(*this).anchor(0, 0).p(cw(), 0);
    D::img("park/static/platform/stone.png").to(*this).p(140, 60);
    if (mainLayer()._sceneName == "park") {
        mainLayer()._platform = this;
    }
}

// Wider than the node, because the second image continues the platform from cw() onwards.
Rect S_platform::dropArea() const {
    return {30, 0, cw() * 1.2, ch() * 1.9};
}

bool S_platform::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const double half = box.width / 2;
    Point foot = dropPoint(box);
    // An item 80 wide dropped at (200, 100) keeps its x, within 100 to 310, and is raised to y
    // 155.
    if (foot.x < 340 && foot.y < 155) {  // the left block
        Tool::limitNodePos(foot, half + 60, 350 - half, 155, 360);
    } else if (foot.x > 340 && foot.x < 1100 && foot.y < 155) {  // the front strip
        // This branch also takes x 1050 to 1100 below y 155, so the next one only sees feet from
        // 1100 on.
        Tool::limitNodePos(foot, 340 + half, cw() * 1.2 + 10, 30, 100);
    } else if (foot.x > 1050 && foot.y < 90) {  // the foot of the right block
        Tool::limitNodePos(foot, 1050 + half, 1100 - half, 30, 80);
    } else if (foot.x > 1050) {  // the right block
        Tool::limitNodePos(foot, 1100 + half, 1220 - half, 90, 360);
    }
    node.standOn(*this, {.pos = foot});
    return true;
}

}  // namespace daytrip::mermaidpark
