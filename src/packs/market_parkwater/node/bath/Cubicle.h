#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

class Curtain;

/// A room of the bath house. What stands in it looks a little smaller, and a tap anywhere in it
/// draws its curtain.
class Cubicle : public StaticNode {
public:
    explicit Cubicle(const Params& params);

    void initData() override;
    void onTouchBegan2(const Touch& touch) override;

    Ref<Curtain> _curtain;

protected:
    static constexpr double kInsideScale = 0.85;

    /// Stands a node of this width on the floor between two walls, as near to `foot` as it fits.
    void standOnFloor(Movable& node, Point foot, double width, double left, double right);
};

}  // namespace daytrip::parkwater
