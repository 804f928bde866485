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
/// A child takes a thing that is three quarters covered for gone. It is measured on a grid of
/// points, and so it comes out in front a little before, lest a rough measure let one through.
constexpr double kMostlyCovered = 0.7;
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

/// Walks the world in drawing order and collects the pictures drawn after `node`, and so in front
/// of it, that reach into `box`. What the node holds is drawn with it.
void collectDrawnAfter(Node& at, const Node& node, const Rect& box, bool& passed,
                       std::vector<Sprite*>& found) {
    if (!at.isVisible()) {
        return;
    }
    if (&at == &node) {
        passed = true;
        return;
    }
    const std::vector<Node*>& children = at.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child) {
        collectDrawnAfter(**child, node, box, passed, found);
    }
    auto* sprite = at.as<Sprite>();
    if (passed && sprite && sprite->picture() && sprite->opacity() >= kSeenThrough &&
        sprite->getBoundingBoxWorld().intersects(box)) {
        found.push_back(sprite);
    }
    for (; child != children.end(); ++child) {
        collectDrawnAfter(**child, node, box, passed, found);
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

}  // namespace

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

// The pictures' own pixels are compared, not their boxes: a box holds the clear margins around a
// picture and the gaps between a chair's legs, through which a child sees what lies behind.
Item* itemCovering(Movable& node) {
    if (!MivoTool::hasWorld() || !node.isInside(MivoTool::rootNode())) {
        return nullptr;
    }
    const Rect box = node.getBoundingBoxWorld();
    std::vector<Sprite*> inFront;
    bool passed = false;
    collectDrawnAfter(MivoTool::rootNode(), node, box, passed, inFront);
    // The frontmost picture is found first.
    std::ranges::reverse(inFront);
    int shown = 0;
    int covered = 0;
    // In the order met, so that a tie goes the same way in every run.
    std::vector<std::pair<Item*, int>> coverers;
    for (int column = 0; column < kCoverGrid; ++column) {
        for (int row = 0; row < kCoverGrid; ++row) {
            const Point point =
                box.origin() +
                Point{box.width * (column + 0.5), box.height * (row + 0.5)} / kCoverGrid;
            if (!isPaintedAt(node, point)) {
                continue;
            }
            ++shown;
            const auto over = std::ranges::find_if(inFront, [point](const Sprite* sprite) {
                return TH::isTouchNotAlpha(*sprite, point);
            });
            if (over == inFront.end()) {
                continue;
            }
            ++covered;
            Item* thing = thingOf(**over, node);
            const auto known = std::ranges::find(coverers, thing, &std::pair<Item*, int>::first);
            if (thing && known == coverers.end()) {
                coverers.emplace_back(thing, 1);
            } else if (thing) {
                ++known->second;
            }
        }
    }
    if (shown == 0 || covered < kMostlyCovered * shown || coverers.empty()) {
        return nullptr;
    }
    // What stands on the node's own floor comes first: the node can come out in front of that.
    return std::ranges::max_element(
               coverers, {},
               [&node](const std::pair<Item*, int>& coverer) {
                   return std::pair(coverer.first->getParent() == node.getParent(), coverer.second);
               })
        ->first;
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
