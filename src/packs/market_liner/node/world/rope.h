#pragma once

#include "engine/scene/Node.h"

namespace daytrip {
class Curve;
}

namespace daytrip::liner {

/// Moored to the quay, or stowed on deck; the gangway is down or up to match.
enum class RopeType { Tie, Pack };

/// Where a rope's loop lies: its two halves go in front of and behind the post.
struct RopePlace {
    Ref<Node> parent;
    Point position;
    double postZ = 0;
    double angle = 0;
};

struct RopeConfig {
    RopePlace tie;
    RopePlace pack;
    Point shipEnd;
    Ref<Node> lineParent;
    double lineZ = 1;

    const RopePlace& at(RopeType type) const { return type == RopeType::Tie ? tie : pack; }
};

/// A mooring rope that sags between its loop and the ship, whose child it is.
class rope final : public Node {
public:
    rope(RopeConfig config, RopeType type);

    void onRender() override;
    /// Draws the line anew between its markers.
    void updateEvent();
    /// Throws the loop to its other place; `settled` runs when the rope hangs still again.
    void setRopeType(RopeType type, std::function<void()> settled);

    Ref<Node> _dot1;   ///< The back half of the loop.
    Ref<Node> _after;  ///< Its front half.
    Ref<Node> _dot2;   ///< The ship's end.
    Ref<Node> _centerDot;
    Ref<Curve> _line;

private:
    struct DrawPoints {
        Point start;
        Point end;
        Point control;
    };

    void loadLine();
    DrawPoints getDrawPoint() const;
    /// Halfway between the loop at `place` and the ship's end, a little below the loop.
    Point sagPoint(const RopePlace& place) const;
    Step getRopeAct(Node& half, RopeType type, double depth) const;

    const RopeConfig _config;
    const RopeType _firstType;
    double _sagY = 0;
};

}  // namespace daytrip::liner
