#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// A slanted fence on the left (tag 2) or the right (tag 3) of the planet ride. It offers a drop to
/// the height board beside it, and else only nudges it off its line.
class S_rotating_planet_fence final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rotating_planet_fence";

    explicit S_rotating_planet_fence(const Params& params);

    void loadOther() override;
    Rect dropArea() const override;
    bool staticJudgeNode(Movable& node) override;

private:
    /// `foot` is in the fence's space; `width` is the node's with all it carries.
    static void staticJudge2(Movable& node, Point foot, double width);
    static void staticJudge3(Movable& node, Point foot, double width);
};

}  // namespace daytrip::parkadven
