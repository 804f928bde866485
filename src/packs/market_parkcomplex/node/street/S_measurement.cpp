/*
 * Sets the range and pictures of the measure, and decides how far outside it a role may be let go.
 */
#include "packs/market_parkcomplex/node/street/S_measurement.h"

#include <algorithm>

namespace daytrip::parkcomplex {
namespace {

constexpr double kTallRole = 260;

}  // namespace

S_measurement::S_measurement(const Params& params) : S_base_measurement(params) {
    _categoryName = "s_measurement";
    _prePath = "parkcomplex/static/measurement/";
    _configTb = {.minY = 30, .maxY = 270, .btnPx = 25.7};
    _minY = _configTb.minY;
    _maxY = _configTb.maxY;
}

bool S_measurement::judgeCondition(Point pos, const Rect& nodeRect) const {
    // Tall roles may hang lower: up to a height of 260 the limit is -50, at 300 it is -50 - 40 =
    // -90.
    const double lowest = -50 - std::max(0.0, nodeRect.height - kTallRole);
    return pos.x >= -30 && pos.x <= cw() + 30 && pos.y >= lowest;
}

}  // namespace daytrip::parkcomplex
