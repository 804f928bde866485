/*
 * Tries a grid of spots across the screen, takes the floor point for each and places the node
 * where the cost is least. The cost adds the distance from a point low in the middle, a charge for
 * leaving the view and the weighted area shared with obstacles. These are gathered once, before
 * the node first moves.
 */
#include "host/world/FreeFloor.h"

#include <algorithm>

#include "host/util/Globals.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"

namespace daytrip {
namespace {

constexpr double kSideMargin = 130;
constexpr double kGrid = 30;
// With steps of 30, the highest row tried is 390.
constexpr double kHighestFoot = 400;
constexpr double kElbowRoom = 12;
/// Standing before a fixed item matters less than standing before something loose.
constexpr double kStaticWeight = 0.25;
constexpr double kOffScreenCost = 1e9;

struct Obstacle {
    Rect box;
    double weight;
};

double overlap(const Rect& a, const Rect& b) {
    // Each side stops at zero, or gaps of -10 and -20 would multiply to an overlap of 200.
    return std::max(0.0, std::min(a.right(), b.right()) - std::max(a.x, b.x)) *
           std::max(0.0, std::min(a.top(), b.top()) - std::max(a.y, b.y));
}

std::vector<Obstacle> obstaclesInView() {
    std::vector<Obstacle> obstacles;
    for (const Item* item : MivoTool::getNodesByRect(
             {0, 0, V::w(), V::h()},
             {ItemKind::StaticNode, ItemKind::DynamicNode, ItemKind::RoleNode})) {
        const bool fixed = item->_myType == ItemKind::StaticNode;
        // A fixed item is left out only if it wants no touches and is ignored by detection.
        if (!fixed || item->wantsTouches() || !item->_ignoreDetect) {
            obstacles.push_back({item->getBoundingBoxWorld(), fixed ? kStaticWeight : 1});
        }
    }
    return obstacles;
}

double costOf(const Rect& box, const std::vector<Obstacle>& obstacles) {
    const Rect roomy{box.x - kElbowRoom, box.y, box.width + 2 * kElbowRoom, box.height};
    const bool inView = box.x > 0 && box.right() < V::w() && box.y > 0 && box.center().y < V::h();
    double cost =
        (box.bottomCenter() - Point{V::w_2(), 80}).length() + (inView ? 0 : kOffScreenCost);
    for (const Obstacle& obstacle : obstacles) {
        // Sharing 10 by 10 with something loose costs 100, as much as standing 100 further away;
        // with a fixed item, 25.
        cost += overlap(roomy, obstacle.box) * obstacle.weight;
    }
    return cost;
}

}  // namespace

void putOnFreeFloor(Movable& node) {
    BaseMainLayer& layer = MivoTool::mainLayer();
    MivoTool::pickNode(node);
    const std::vector<Obstacle> obstacles = obstaclesInView();
    const Point toAnchor = Tool::getChangeAnchorOffset(node);
    Point best;
    double lowestCost = kOpen;
    for (double x = kSideMargin; x <= V::w() - kSideMargin; x += kGrid) {
        for (double y = kGrid; y <= kHighestFoot; y += kGrid) {
            node.p(Point{x, y} + toAnchor);
            node.p(layer.getFloorNode(&node).convertToWorldSpace(MivoTool::getFloorPoint(node)));
            // On a tie the earlier spot stays, so the leftmost, then the lowest.
            if (const double cost = costOf(node.getBoundingBoxWorld(), obstacles);
                cost < lowestCost) {
                lowestCost = cost;
                best = node.point();
            }
        }
    }
    node.p(best);
    // The floor is asked for again with the node at its final spot, as it may depend on where the
    // node stands.
    const Point pos = layer.getFloorNode(&node).convertToNodeSpace(best);
    MivoTool::placeNodeToFloor(&node, {.pos = pos, .noSnd = true, .noIgnore = true}, true);
}

}  // namespace daytrip
