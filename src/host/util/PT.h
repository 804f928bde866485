#pragma once

#include <optional>
#include <span>

#include "engine/base/Geometry.h"

/// Plane geometry.
namespace daytrip::PT {

inline double distance(Point a, Point b) {
    return (a - b).length();
}
/// The direction of `a` seen from `b`: 0 to 360 degrees, counter-clockwise from +x.
double quadAngle(Point a, Point b);
/// 1 inside the polygon, 0 on its edge, -1 outside.
int inPolygon(Point point, std::span<const Point> polygon);
/// Where two segments cross; their ends count.
std::optional<Point> crossing(Point a1, Point a2, Point b1, Point b2);
Point nearestOnSegment(Point point, Point a, Point b);
/// The point of a quadratic Bezier curve at `t`.
Point bezier2func(Point start, Point control, Point end, double t);
/// Where something let go at `point` comes to rest on a floor: the point itself when inside, else
/// the first edge below it, else the nearest one above; beside the floor it is first moved over it.
Point restingPoint(Point point, std::span<const Point> floor);

}  // namespace daytrip::PT
