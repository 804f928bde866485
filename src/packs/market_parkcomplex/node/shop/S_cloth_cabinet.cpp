/*
 * Finds the compartment under a dropped thing, moves its foot onto that shelf and chooses its
 * scale. Clothes stop taking drops while they are shelved and take them again once touched. A node
 * that is not dynamic, or that no compartment takes, is refused.
 */
#include "packs/market_parkcomplex/node/shop/S_cloth_cabinet.h"

#include "host/Kit.h"

namespace daytrip::parkcomplex {
namespace {

constexpr double kCompartmentHeight = 76;
constexpr double kTopShelfHeight = 80;
constexpr double kSmallHat = 0.5;

/// The stretch of a shelf on which a thing comes to stand.
struct Landing {
    double left;
    double right;
    double low;
    double high;
    bool narrow = false;
};

// The order matters where the areas overlap, at y 195 to 213. A thing 70 high at (200, 200) goes
// to the lower left, but one 78 high is too tall for that and lands on the top shelf.
std::optional<Landing> compartmentAt(Point p, double height) {
    if (height < kCompartmentHeight && p.y < 213) {
        if (p.x > 310 && p.x < 465) {
            return p.y < 100 ? Landing{325, 423, 15, 20, true} : Landing{325, 430, 117, 122, true};
        }
        if (p.x > 20 && p.x < 310) {
            return Landing{20, 290, 15, 25};
        }
    }
    if (height < kTopShelfHeight && p.x > 0 && p.x < 458 && p.y > 195 && p.y < 350) {
        return Landing{25, 380, 225, 235};
    }
    return {};
}

}  // namespace

S_cloth_cabinet::S_cloth_cabinet(const Params& params) : ShopShelf(params) {
    _categoryName = "s_cloth_cabinet";
}

void S_cloth_cabinet::loadOther() {
    contentSize({440, 340}).opacity(0);
    D::img("parkcomplex/static/shop/cabinet_front.png").to(*this, 10000).p(215.6, 165.6);
}

void S_cloth_cabinet::initData() {
    ShopShelf::initData();
    // The flag is otherwise set only on a drop, so clothes that were already here need it now.
    for (Movable* node : heldItems()) {
        ignoreStack(*node, true);
    }
}

bool S_cloth_cabinet::staticJudgeNode(Movable& node) {
    const std::optional<Placing> placing = node.isDynamic() ? judgeDynamicNode(node) : std::nullopt;
    if (!placing) {
        return false;
    }
    ignoreStack(node, true);
    node.standOn(*this, *placing);
    return true;
}

std::optional<Placing> S_cloth_cabinet::judgeDynamicNode(const Movable& node) const {
    const Rect box = node.getCascadeBoundingBox();
    Placing placing{.pos = dropPoint(box), .high = 5};
    const std::optional<Landing> shelf = compartmentAt(placing.pos, box.height);
    if (!shelf) {
        return {};
    }
    // Half the width is kept free at both ends: on the shelf from 325 to 423, a thing 40 wide
    // stands between 345 and 403.
    Tool::limitNodePos(placing.pos, shelf->left + box.width / 2, shelf->right - box.width / 2,
                       shelf->low, shelf->high);
    // Only the two narrow compartments set a size: hats shrink to a half, and other things get
    // their own _size.
    if (shelf->narrow) {
        placing.size = node.isCategory("d_hat") ? kSmallHat : node._size;
    }
    return placing;
}

void S_cloth_cabinet::nodeTouchBegan(Movable& node) {
    ignoreStack(node, false);
}

void S_cloth_cabinet::ignoreStack(Movable& node, bool flag) {
    if (node.isCategory("d_clothes")) {
        node._ignoreDetect = flag;
    }
}

}  // namespace daytrip::parkcomplex
