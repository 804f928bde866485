#include "host/world/Hiding.h"

#include <algorithm>
#include <span>

#include "host/shell/Host.h"
#include "host/util/Display.h"
#include "host/world/MivoTool.h"
#include "host/world/Movable.h"
#include "host/world/TouchRouter.h"

namespace daytrip {
namespace {

/// Where a finger would aim, as shares of the node's box; the middle comes first.
constexpr Point kAims[] = {{0.5, 0.5}, {0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}};
/// Things that stand behind one another are passed one by one, up to this many.
constexpr int kMostLayers = 4;
/// The picture of a node is looked at on a grid of this many points a side.
constexpr int kCoverGrid = 24;
/// A picture drawn fainter than this opacity is seen through.
constexpr double kSeenThrough = 128;

/// The fixed item that gets a touch at this point before the node does. Loose things do not count,
/// since they can be taken away.
Item* blockerAt(const Movable& node, Point world) {
    const std::vector<Node*> candidates = Host::current().touches().candidatesAt(world);
    const auto own = std::ranges::find(candidates, &node);
    if (own == candidates.end()) {
        return nullptr;
    }
    for (Node* before : std::span(candidates.begin(), own)) {
        auto* item = before->as<Item>();
        if (item && item->_myType == ItemKind::StaticNode && !node.isInside(*item)) {
            return item;
        }
    }
    return nullptr;
}

Rect moved(const Rect& box, Point by) {
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

/// A picture drawn in front of a node, and how far, in the world, the thing that it is part of is
/// yet to fall: what is coming down counts where it will land, since it will cover the node then.
struct Drawn {
    Sprite* sprite;
    Point toLanding;
};

/// How a cover is measured: in the world as it will be once what falls has landed, but for the node
/// being judged, which is tried at other spots while its own landing ends and so counts where it
/// stands. That one can also be left out, to see what it hides.
struct Looking {
    const Node& judged;
    bool withoutJudged = false;
};

/// Walks the world in drawing order and collects the pictures drawn after `node`, and so in front
/// of it, that reach into `box` once landed. What the node holds is drawn with it.
void collectDrawnAfter(Node& at, const Node& node, const Looking& looking, const Rect& box,
                       bool& passed, std::vector<Drawn>& found, Point toLanding = {}) {
    if (!at.isVisible() || (looking.withoutJudged && &at == &looking.judged)) {
        return;
    }
    if (&at == &node) {
        passed = true;
        return;
    }
    if (&at != &looking.judged && !node.isInside(at)) {
        toLanding += stillToFall(at);
    }
    const std::vector<Node*>& children = at.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) {
        collectDrawnAfter(**child, node, looking, box, passed, found, toLanding);
    }
    auto* sprite = at.as<Sprite>();
    if (passed && sprite && sprite->picture() && sprite->opacity() >= kSeenThrough &&
        moved(sprite->getBoundingBoxWorld(), toLanding).intersects(box)) {
        found.push_back({sprite, toLanding});
    }
    for (; child != children.end(); ++child) {
        collectDrawnAfter(**child, node, looking, box, passed, found, toLanding);
    }
}

/// The thing that a picture drawn over the node belongs to, as it stands among the node's
/// neighbours: the outermost item on the node's own floor, else the item that the picture is part
/// of. Null for a picture of what holds the node, which it cannot come out in front of.
Item* thingOf(Node& drawn, const Movable& node) {
    Node* outermost = &drawn;
    while (outermost->getParent() && outermost->getParent() != node.getParent()) {
        outermost = outermost->getParent();
    }
    Item* item = outermost->getParent() ? outermost->as<Item>() : nullptr;
    item = item ? item : itemAround(&drawn);
    return item && !node.isInside(*item) ? item : nullptr;
}

/// How much of a node's picture, on the grid, shows and is covered, and by which things.
struct Cover {
    int shown = 0;
    int covered = 0;
    /// In the order met, so that a tie goes the same way in every run.
    std::vector<std::pair<Item*, int>> coverers;
};

// The pictures' own pixels are compared, not their boxes: a box holds the clear margins around a
// picture and the gaps between a chair's legs, through which a child sees what lies behind.
Cover coverOf(Movable& node, const Looking& looking) {
    Cover cover;
    if (!MivoTool::hasWorld() || !node.isInside(MivoTool::rootNode())) {
        return cover;
    }
    const Point toLanding = &node == &looking.judged ? Point{} : stillToFall(node);
    const Rect box = moved(node.getBoundingBoxWorld(), toLanding);
    std::vector<Drawn> inFront;
    bool passed = false;
    collectDrawnAfter(MivoTool::rootNode(), node, looking, box, passed, inFront);
    // The frontmost picture is found first.
    std::ranges::reverse(inFront);
    for (int column = 0; column < kCoverGrid; ++column) {
        for (int row = 0; row < kCoverGrid; ++row) {
            const Point point =
                box.origin() +
                Point{box.width * (column + 0.5), box.height * (row + 0.5)} / kCoverGrid;
            if (!isPaintedAt(node, point - toLanding)) {
                continue;
            }
            ++cover.shown;
            const auto over = std::ranges::find_if(inFront, [point](const Drawn& drawn) {
                return TH::isTouchNotAlpha(*drawn.sprite, point - drawn.toLanding);
            });
            if (over == inFront.end()) {
                continue;
            }
            ++cover.covered;
            Item* thing = thingOf(*over->sprite, node);
            const auto known =
                std::ranges::find(cover.coverers, thing, &std::pair<Item*, int>::first);
            if (thing && known == cover.coverers.end()) {
                cover.coverers.emplace_back(thing, 1);
            } else if (thing) {
                ++known->second;
            }
        }
    }
    return cover;
}

bool isMostly(const Cover& cover) {
    return cover.shown > 0 && cover.covered >= kMostlyHidden * cover.shown;
}

}  // namespace

Point stillToFall(const Node& node) {
    const auto* falling = dynamic_cast<const Movable*>(&node);
    if (!falling || !falling->isFalling() || !node.getParent()) {
        return {};
    }
    return node.getParent()->convertToWorldSpace(falling->_position) -
           node.getParent()->convertToWorldSpace(node.point());
}

Item* itemHiding(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    Item* blocker = nullptr;
    for (const Point aim : kAims) {
        blocker = blockerAt(node, box.origin() + Point{box.width * aim.x, box.height * aim.y});
        if (!blocker) {
            break;
        }
    }
    return blocker;
}

Item* itemCovering(Movable& node) {
    const Cover cover = coverOf(node, {node});
    if (!isMostly(cover) || cover.coverers.empty()) {
        return nullptr;
    }
    // What stands on the node's own floor comes first: the node can come out in front of that.
    return std::ranges::max_element(
               cover.coverers, {},
               [&node](const std::pair<Item*, int>& coverer) {
                   return std::pair(coverer.first->getParent() == node.getParent(), coverer.second);
               })
        ->first;
}

bool isHiddenLanded(Movable& node) {
    return itemHiding(node) || isMostly(coverOf(node, {node}));
}

double shareHidden(Movable& node) {
    const Cover cover = coverOf(node, {node});
    return cover.shown == 0 || itemHiding(node) ? 1 : double(cover.covered) / cover.shown;
}

bool hidesAnother(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    return std::ranges::any_of(node.getParent()->children(), [&node, box](Node* sibling) {
        auto* other = sibling->as<Movable>();
        if (!other || other == &node || !other->isVisible()) {
            return false;
        }
        return moved(other->getBoundingBoxWorld(), stillToFall(*other)).intersects(box) &&
               isMostly(coverOf(*other, {node})) && !isMostly(coverOf(*other, {node, true}));
    });
}

Item* itemHidingLanded(Movable& node) {
    Item* blocker = itemHiding(node);
    return blocker ? blocker : itemCovering(node);
}

void drawInFrontIfHidden(Movable& node, Item* (*hiding)(Movable&)) {
    for (int layer = 0; layer < kMostLayers; ++layer) {
        Node* sibling = hiding(node);
        while (sibling && sibling->getParent() != node.getParent()) {
            sibling = sibling->getParent();
        }
        if (!sibling) {
            return;
        }
        node.z(sibling->z() + 1);
        node.updateNodeData();
    }
}

}  // namespace daytrip
