#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip::parkadven {

/// A place on the coaster's track, in the coaster's own space.
struct PathRow {
    Point pos;
    int angle = 0;  ///< The heading, clockwise from the right.
};

/// The rows of one lap, half a unit apart.
constexpr int kLapRows = 5390;
/// The rows from one start index to the next.
constexpr int kInterval = 55;

/// The closed track, clockwise from its upper left corner.
const std::vector<PathRow>& PathConfig();

/// Where the thing with this start index (1 to 98) is once its group has advanced by `variation`
/// rows (1 to `kLapRows`). The point lies between two rows; the angle is the earlier row's.
PathRow getPathPos(int startIndex, double variation);
/// The point of the row after that place.
Point getNextPathPoint(int startIndex, double variation);

}  // namespace daytrip::parkadven
