#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// A boundary that pushes drops aside: the fence along the quay's edge (tag 1), or the invisible
/// one that keeps them off the helm (tag 2).
class S_fence final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_fence";

    explicit S_fence(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    enum Tag { Quay = 1, BridgeRoom = 2 };

    void loadOther1();
    void loadOther2();
    /// Positive on the right of one who walks from `from` to `to`.
    static double judgeLine(Point from, Point to, Point point);

    // These answer how far a node with this foot and half width must move.
    static Point staticJudge1(Point foot, double half);
    static Point staticJudge2(Point foot, double half);
    static Point judgeLeft(Point foot, double half);
    static Point judgeRight(Point foot, double half);
};

}  // namespace daytrip::liner
