/*
 * Takes small movable things dropped on the shower's little shelf and shifts them onto its board.
 */
#include "packs/market_parkwater/node/bath/S_shelf2.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr double kLargestSide = 90;

}  // namespace

S_shelf2::S_shelf2(const Params& params) : StaticNode(params) {
    _categoryName = "S_shelf";
}

void S_shelf2::loadOther() {
    contentSize({166, 200});
    standPicture(*this, "bathroom/1_3", {83, 0});
}

bool S_shelf2::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    if (!node.isDynamic() || box.width >= kLargestSide || box.height >= kLargestSide) {
        return false;
    }
    Point foot = dropPoint(box);
    // A box 50 wide may stand from 65 to 105. At 90 both bounds would meet at 85, so the size
    // limit above keeps the range from turning over.
    Tool::limitNodePos(foot, 40 + box.width / 2, 130 - box.width / 2, 40, 60);
    node.standOn(*this, {.pos = foot});
    return true;
}

}  // namespace daytrip::parkwater
