/*
 * Keeps a list of segments and draws each as a capsule, a thick line with round ends; a dot is a
 * segment whose ends coincide. Sizes are in the node's units, while the soft rim is measured on
 * the screen, so `draw` derives the zoom from the transform first.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace daytrip {

namespace {
constexpr double kFewestCapSides = 2;
constexpr double kMostCapSides = 24;

/// Draws the outline's fan from the segment's middle, and around it a rim that fades out over one
/// screen point, which smooths the edge.
void drawCapsule(DrawList& list, const Affine& toScreen, const DrawNode::Segment& segment,
                 double halfRim, Pixel color) {
    const Point along = segment.to - segment.from;
    const double heading = std::atan2(along.y, along.x);
    const double innerRadius = std::max(segment.radius - halfRim, 0.0);
    const double outerRadius = segment.radius + halfRim;
    // The rounder the cap looks on the screen, the more sides it gets: a radius of 16 half rims
    // gives 8, and large ones stop at 24.
    const int sides = static_cast<int>(
        std::clamp(2 * std::sqrt(segment.radius / halfRim), kFewestCapSides, kMostCapSides));
    const int count = 2 * (sides + 1);
    const auto outline = [&](int index) {
        // With 8 sides, corners 0 to 8 turn around `to` and 9 to 17 around `from`. Corners 8 and 9
        // share one angle, hence the `index - 1`, and the straight edge runs between them.
        const bool farEnd = index <= sides;
        const double angle = heading - kPi / 2 + kPi * (farEnd ? index : index - 1) / sides;
        const Point outward{std::cos(angle), std::sin(angle)};
        const Point end = farEnd ? segment.to : segment.from;
        return std::pair{DrawList::Corner{toScreen.apply(end + outward * innerRadius), {}, color},
                         DrawList::Corner{toScreen.apply(end + outward * outerRadius), {}, {}}};
    };
    const DrawList::Corner middle{toScreen.apply(segment.from + along / 2), {}, color};
    // Starting from the last corner closes the outline in the first pass.
    auto [inner, outer] = outline(count - 1);
    for (int index = 0; index < count; ++index) {
        const auto [nextInner, nextOuter] = outline(index);
        // A shape takes four corners, so the triangle repeats its last one.
        list.shape(nullptr, {middle, inner, nextInner, nextInner});
        list.shape(nullptr, {inner, outer, nextOuter, nextInner});
        inner = nextInner;
        outer = nextOuter;
    }
}
}  // namespace

DrawNode& DrawNode::clear() {
    _segments.clear();
    forgetExtent();
    return *this;
}

DrawNode& DrawNode::drawSegment(Point from, Point to, double radius, Color color, double alpha) {
    _segments.push_back({from, to, radius, color, alpha});
    forgetExtent();
    return *this;
}

DrawNode& DrawNode::drawDot(Point center, double radius, Color color, double alpha) {
    return drawSegment(center, center, radius, color, alpha);
}

void DrawNode::draw(DrawList& list, const Affine& toScreen, double alpha) {
    // The root of the determinant is the mean scale: at zoom 2 the half rim is 0.25 units, half a
    // point on the screen.
    const double zoom = std::sqrt(std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
    // Zero, infinite and NaN zooms end here, before the division.
    if (!std::isnormal(zoom)) {
        return;
    }
    const double halfRim = 0.5 / zoom;
    for (const Segment& segment : _segments) {
        const double reach = segment.radius + halfRim;
        const Point span = segment.to - segment.from;
        const Rect bounds{std::min(segment.from.x, segment.to.x) - reach,
                          std::min(segment.from.y, segment.to.y) - reach,
                          std::abs(span.x) + 2 * reach, std::abs(span.y) + 2 * reach};
        // A radius of zero or less draws nothing, which also keeps the square root in
        // `drawCapsule` from a negative number.
        if (segment.radius > 0 && list.sees(toScreen, bounds)) {
            drawCapsule(list, toScreen, segment, halfRim,
                        Pixel::of(segment.color, segment.alpha * alpha));
        }
    }
}

}  // namespace daytrip
