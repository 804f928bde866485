#pragma once

#include <functional>

#include "host/world/StaticNode.h"

namespace daytrip {

/// An invisible box (`contentSize`) through which an item takes touches and drops beyond its own.
/// A touch hook that is not set goes to the scroller; without `judge` drops pass it by.
class S_normal final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_normal";

    explicit S_normal(const Params& params);

    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    bool wantsTouches() const override { return began || moved || ended; }
    bool isSolidAt(Point) const override { return covers; }
    bool staticJudgeNode(Movable& node) override { return judge && judge(node); }

    /// Covers what lies behind it and hands every touch to `owner`, an item that it is inside.
    void forwardTouchesTo(Item& owner);

    std::function<void(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<bool(Movable&)> judge;
    /// True for a mask that stands for a shut door: what lies behind it cannot be picked up.
    bool covers = false;
};

}  // namespace daytrip
