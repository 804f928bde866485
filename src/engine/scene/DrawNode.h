#pragma once

#include <vector>

#include "engine/scene/Chained.h"

namespace daytrip {

/// Smooth lines with round ends, and dots, in the node's own space. They stay until `clear`.
class DrawNode : public Chained<DrawNode> {
public:
    struct Segment {
        Point from;
        Point to;
        double radius = 0;
        Color color;
        double alpha = 1;
    };

    DrawNode& clear();
    /// The line is twice `radius` wide; `alpha` runs from 0 to 1.
    DrawNode& drawSegment(Point from, Point to, double radius, Color color, double alpha = 1);
    DrawNode& drawDot(Point center, double radius, Color color, double alpha = 1);
    const std::vector<Segment>& segments() const { return _segments; }

protected:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;

private:
    std::vector<Segment> _segments;
};

}  // namespace daytrip
