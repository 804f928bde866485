#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// A deck chair in which one role lies back; while it is free, small things stand on it.
class Recliner : public StaticNode {
public:
    /// Its measures, in its own space.
    struct Shape {
        Point rolePoint;
        Rect itemBox;
        double zoneLeft;                    ///< Drops count right of this.
        std::optional<double> floorOffset;  ///< Where a drop lands while a role lies there.
    };

    Recliner(const Params& params, const Shape& shape);

    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

private:
    static constexpr double getAngleNum() { return -45; }
    /// Where a node that was released at `pos` comes to rest.
    Point getPoint(const Movable& node, Point pos) const;
    void layDown(Role& role, Point seat);

    Shape _shape;
};

}  // namespace daytrip::liner
