#include "host/world/Hiding.h"

#include <algorithm>
#include <span>

#include "host/shell/Host.h"
#include "host/world/Movable.h"
#include "host/world/TouchRouter.h"

namespace daytrip {
namespace {

/// Where a finger would aim, as shares of the node's box; the middle comes first.
constexpr Point kAims[] = {{0.5, 0.5}, {0.2, 0.2}, {0.8, 0.2}, {0.2, 0.8}, {0.8, 0.8}};
/// Things that stand behind one another are passed one by one, up to this many.
constexpr int kMostLayers = 4;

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

void drawInFrontIfHidden(Movable& node) {
    for (int layer = 0; layer < kMostLayers; ++layer) {
        Node* sibling = itemHiding(node);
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
