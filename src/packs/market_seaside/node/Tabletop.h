#pragma once

#include "host/world/Item.h"

namespace daytrip::seaside {

/// Whether a node is too big a craft for any table.
inline bool isWaterCraft(const Item& node) {
    return node.isCategory("d_motorcycle") || node.isCategory("d_aerocraft1");
}

/// The usable span of the slanted table top at a height: it moves 1 to the right for each 1 up.
struct SlantedSpan {
    explicit SlantedSpan(double y) : minX(y - 96 + 25), maxX(y - 96 + 440) {}

    bool catches(double x) const { return x > minX - 30 && x < maxX + 30; }

    double minX;
    double maxX;
};

}  // namespace daytrip::seaside
