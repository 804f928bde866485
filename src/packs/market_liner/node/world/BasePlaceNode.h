#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// Something to stand on, which carries its passengers when it moves: the quay or the ship.
class BasePlaceNode : public StaticNode {
public:
    /// Holds roles under the row's `tblIndex`, else under `slot`.
    BasePlaceNode(const Params& params, int slot);

    /// Always lets the node fall straight down.
    void placeFloor(Movable& node, std::optional<double> disy = {}, bool behind = false) override;
    /// In the node's own space.
    virtual const Polygon& getFloorEdgePos() const = 0;

protected:
    void holdRolesUnder(int slot);
    /// An unseen node that lies on this one, to draw some of its pictures at another depth.
    Node& loadCompanionLayer(double depth);
};

}  // namespace daytrip::liner
