#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "host/world/Item.h"

namespace daytrip {

/// The part of the world that keeps its place on the screen; its space is the screen's.
class FixedNode final : public Node {
public:
    /// Fades out whatever the place has pinned here, as before a journey.
    void quitAllIcons();
};

/// The touch-area map of a world: by the kind of item, then by a cell number written as decimal
/// text, then by the item's identity. A ride files each of its moving parts under every cell of its
/// stretch of the world, so that the part is found wherever the ride carries it.
using TouchMap = std::map<ItemKind, std::map<std::string, std::map<std::uint64_t, Ref<Item>>>>;

/// The node that carries a place's world and scrolls with it.
class WorldRoot final : public Node {
public:
    /// Scrolls sideways, within the limits.
    void scrollTo(double x);
    /// Puts `_fixedNode` back on the screen's corner after the root has moved.
    void holdFixedNode();

    double myWidth = 0;
    /// The limits of the root's position. When they cross, the lower limit wins.
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;

    /// Whether a ride holds the view still, as the liner's observation deck does up in the sky, by
    /// setting both limits to where the root stands; it gives the view back later.
    bool isHeldStill() const { return minX >= maxX; }
    Ref<FixedNode> _fixedNode;
    Ref<Node> _mask;  ///< The darkness over the world, black at opacity 0 to begin with.
    TouchMap mapTable;
};

}  // namespace daytrip
