#pragma once

#include <array>

#include "engine/scene/DrawNode.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

class S_rotating_planet;
class S_rotating_planet_seat;

/// The rod and two ropes from which one chair of the planet ride hangs. Its anchor is the hanging
/// point, far above its box.
class S_rotating_planet_rope final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rotating_planet_rope";

    S_rotating_planet_rope(const Params& params, S_rotating_planet& belong);

    void onRender() override;
    void loadDisplay() override;
    void loadOther() override;
    void onEnterTransitionFinish() override;

    /// Moves on along the ride's ellipse: 90 degrees is its back, -90 its front.
    void changeAngle(double degrees);

    Ref<S_rotating_planet_seat> _board;

private:
    void changePos();
    void changeZorByPos();
    void changeScale();
    void changeTiltAngle();
    void drawRopes();
    Point joinPoint(std::size_t side) const;

    const int _index;
    Ref<S_rotating_planet> _belong;
    Ref<DrawNode> _lines;
    std::array<Ref<Node>, 2> _join;
    std::array<Point, 2> _ropeTops;
};

}  // namespace daytrip::parkadven
