/*
 * Answers questions about points, segments and polygons from the arguments alone, with no state
 * kept between calls. A polygon is a list of corners in order, and its last corner joins the
 * first. `restingPoint` builds on `inPolygon`, which in turn finds the edge through
 * `nearestOnSegment`.
 */
#include "host/util/PT.h"

#include <algorithm>

namespace daytrip::PT {
namespace {

// Serves as a distance in `inPolygon` but as a share of the segment's length in `crossing`.
constexpr double kTolerance = 1e-6;
/// How far inside a floor's ends something that fell beside it comes to rest.
constexpr double kEndMargin = 30;

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

Point following(std::span<const Point> polygon, std::size_t index) {
    return polygon[(index + 1) % polygon.size()];
}

}  // namespace

double quadAngle(Point a, Point b) {
    const double angle = degrees(std::atan2(a.y - b.y, a.x - b.x));
    return angle < 0 ? angle + 360 : angle;
}

Point nearestOnSegment(Point point, Point a, Point b) {
    const Point way = b - a;
    const double squared = way.x * way.x + way.y * way.y;
    const double along = (point.x - a.x) * way.x + (point.y - a.y) * way.y;
    // A segment of no length would divide by zero, so its one point is the answer.
    return squared == 0 ? a : a + way * std::clamp(along / squared, 0.0, 1.0);
}

int inPolygon(Point point, std::span<const Point> polygon) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = following(polygon, i);
        if (distance(point, nearestOnSegment(point, a, b)) < kTolerance) {
            return 0;
        }
        // Counts the edges to the right of the point; an odd number means inside. Taking one end
        // with `>` and the other without counts a shared corner once, and skips level edges, which
        // would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            inside = !inside;
        }
    }
    return inside ? 1 : -1;
}

std::optional<Point> crossing(Point a1, Point a2, Point b1, Point b2) {
    const double turn = cross(a2 - a1, b2 - b1);
    // Parallel segments have no single crossing, so even two that overlap give none.
    if (turn == 0) {
        return {};
    }
    // For (0,0)-(10,0) and (4,-2)-(4,6), `turn` is 80, `alongA` 0.4 and `alongB` 0.25, which gives
    // (4,0).
    const double alongA = cross(b1 - a1, b2 - b1) / turn;
    const double alongB = cross(b1 - a1, a2 - a1) / turn;
    const auto within = [](double share) { return std::abs(share - 0.5) <= 0.5 + kTolerance; };
    if (!within(alongA) || !within(alongB)) {
        return {};
    }
    return b1 + (b2 - b1) * std::clamp(alongB, 0.0, 1.0);
}

Point bezier2func(Point start, Point control, Point end, double t) {
    return start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t);
}

Point restingPoint(Point point, std::span<const Point> floor) {
    if (floor.empty() || inPolygon(point, floor) >= 0) {
        return point;
    }
    const auto [left, right] = std::ranges::minmax(floor, {}, &Point::x);
    // A floor narrower than two margins takes the point to its middle: at a width of 40 the margin
    // is 20.
    const double margin = std::min(kEndMargin, (right.x - left.x) / 2);
    point.x = std::min(std::max(point.x, left.x + margin), right.x - margin);
    if (inPolygon(point, floor) >= 0) {
        return point;
    }
    std::optional<double> below;
    std::optional<double> above;
    for (std::size_t i = 0; i < floor.size(); ++i) {
        const Point a = floor[i];
        const Point b = following(floor, i);
        if (a.x == b.x || point.x < std::min(a.x, b.x) || point.x > std::max(a.x, b.x)) {
            continue;
        }
        const double y = a.y + (b.y - a.y) * (point.x - a.x) / (b.x - a.x);
        // Of the edges under the point the highest wins, of those over it the lowest. Above a
        // floor from y 0 to 100, a point at 300 lands on 100.
        if (y < point.y) {
            below = std::max(y, below.value_or(y));
        } else {
            above = std::min(y, above.value_or(y));
        }
    }
    return {point.x, below.value_or(above.value_or(left.y))};
}

}  // namespace daytrip::PT
