#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// A chair that seats one role or holds one small item. What it has no room for lands before it.
class S_chair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_chair";

    explicit S_chair(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

private:
    enum Status { Free = 0, Taken = 1 };

    /// True when the chair is empty.
    bool getChildrenNum() const { return heldItems().empty(); }
    bool take(Movable& node, Point pos, double width);
    bool isBeyondBack(double x) const;

    bool _isFlipX;
    int _areaTag;
    Rect _limit;  ///< Where an item may stand.
    Point _seatPos;
};

}  // namespace daytrip::liner
