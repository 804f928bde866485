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

/// The row that the thing with this start index (1 to 98) has reached once its group has advanced
/// by `rows` (from 1), round and round the lap.
const PathRow& pathRowAt(int startIndex, int rows);

}  // namespace daytrip::parkadven
