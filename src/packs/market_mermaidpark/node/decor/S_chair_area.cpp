/*
 * Takes drops on a strip before the bench and passes them to `_redChair`, whose answer it returns.
 */
#include "packs/market_mermaidpark/node/decor/S_chair_area.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/decor/S_chair.h"

namespace daytrip::mermaidpark {
namespace {

constexpr Size kStrip{220, 40};
constexpr double kLowestMiddle = -24;

}  // namespace

S_chair_area::S_chair_area(const Params& params) : StaticNode(params) {
    _categoryName = "s_chair_area";
}

void S_chair_area::onRender() {
    StaticNode::onRender();
    mainLayer()._washArea = this;
}

void S_chair_area::loadOther() {
    contentSize(kStrip).anchor(0, 0);
}

bool S_chair_area::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    const Point foot = dropPoint(box);
    const Ref<S_chair>& chair = mainLayer()._redChair;
    // The node's middle, not its foot, sets the lower limit: at height 100, a foot at -70 passes
    // with -20, and one at -80 fails with -30. Until the bench has loaded, the drop is refused.
    return foot.x > 0 && foot.x < kStrip.width && foot.y + box.height / 2 > kLowestMiddle &&
           chair && chair->staticJudgeNode(node, true);
}

}  // namespace daytrip::mermaidpark
