#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The volleyball net. A ball dropped against it bounces off; anything else lands beside it.
class S_web final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_web";

    explicit S_web(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    enum Side { Left = 1, Right = 2 };

    std::optional<Point> jugedPosInRect(const std::vector<Point>& points) const;
    void bounce(Movable& ball, Point hit, Side side);
    void putBeside(Movable& node, Side side);
    void webAction(Side side);

    Ref<Sprite> _web;
};

}  // namespace daytrip::seaside
