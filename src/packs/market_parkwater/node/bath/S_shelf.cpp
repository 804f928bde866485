/*
 * Stores small movable things on three tiers, slightly shrunk. A drop is matched to a tier by the
 * height of its foot, moved within that tier's bounds and then passed to store, which initData
 * also uses for things loaded with the shelf. nodeTouchBegan undoes the lean and the detection
 * block.
 */
#include "packs/market_parkwater/node/bath/S_shelf.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr Size kLargestItem{290, 110};
constexpr double kStoredScale = 0.9;
constexpr double kBoardLean = 10;

/// Each tier's things draw behind the front board of the tier above.
struct Tier {
    double takesFrom;
    double takesBelow;
    double lowest;
    double highest;
    // The foot's height is taken from this, so things standing lower on a tier draw in front.
    double z;
};
// A foot at 120 falls in the middle tier, is raised to 130 and gets z 1870: behind the board at
// 2000, before the one at 1000.
constexpr Tier kTiers[] = {
    {5, 115, 25, 50, 1000}, {115, 243, 130, 152, 2000}, {243, 370, 255, 271, 3000}};

void leanBoard(Movable& node, double angle) {
    if (node.isCategory("d_floating_plate")) {
        node.rotate(angle);
    }
}

void store(Movable& node) {
    leanBoard(node, kBoardLean);
    Tool::cascadeSetIgnoreDetect(node, true);
}

}  // namespace

S_shelf::S_shelf(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
}

void S_shelf::loadOther() {
    contentSize({325, 385});
    standPicture(*this, "shelf/1", {cw() / 2, 0});
    standPicture(*this, "shelf/2", {162.1, 109.4}, 1000);
    standPicture(*this, "shelf/3", {161.9, 229.1}, 2000);
}

void S_shelf::initData() {
    for (Movable* node : heldItems()) {
        node->scale(kStoredScale * node->_size);
        store(*node);
    }
}

bool S_shelf::staticJudgeNode(Movable& node) {
    const Rect box = node.getInteractiveBox();
    const Rect whole = node.getCascadeBoundingBox();
    Point foot = dropPoint(box);
    const Tier* tier = std::ranges::find_if(kTiers, [foot](const Tier& each) {
        return foot.y >= each.takesFrom && foot.y < each.takesBelow;
    });
    // The cascade box is measured here, so whatever the node carries counts towards its size.
    const bool fits = whole.width < kLargestItem.width && whole.height < kLargestItem.height;
    if (!node.isDynamic() || !fits || foot.x <= 20 || foot.x >= 310 || tier == std::end(kTiers)) {
        return false;
    }
    Tool::limitNodePos(foot, 30 + box.width / 2, 300 - box.width / 2, tier->lowest, tier->highest);
    node.standOn(*this, {.pos = foot, .z = tier->z - foot.y, .size = kStoredScale * node._size});
    store(node);
    return true;
}

void S_shelf::nodeTouchBegan(Movable& node) {
    Tool::cascadeSetIgnoreDetect(node, false);
    leanBoard(node, 0);
}

}  // namespace daytrip::parkwater
