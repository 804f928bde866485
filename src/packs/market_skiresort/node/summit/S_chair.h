#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::skiresort {

/// A wooden chair that seats one role or holds small things. What it does not keep, it drops.
class S_chair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_chair";

    explicit S_chair(const Params& params);

    void onRender() override;
    void loadOther() override { flipX(_tag == kMirroredTag); }
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

private:
    enum Status { Free = 0, Taken = 1 };
    static constexpr int kMirroredTag = 2;

    void setNodeRect();
    std::optional<Point> take(Movable& node, Point foot, double width);

    Point _center;  ///< The seat.
    Rect _rect;     ///< Where things may stand.
};

}  // namespace daytrip::skiresort
