/*
 * Reads eased values off the time that has passed. Only `advance` moves that time, so `value` and
 * `between` can be asked repeatedly within a step.
 */
#include "packs/common/Ramp.h"

#include <cmath>

#include "packs/common/EasingFunctions.h"

namespace daytrip {

Ramp::Ramp(double from, double to, double seconds, Kind kind, double tolerance)
    : _from(from), _to(to), _seconds(seconds), _kind(kind), _tolerance(tolerance) {}

double Ramp::advance(double seconds) {
    _elapsed += seconds;
    return value();
}

double Ramp::between(double from, double to) const {
    using namespace EasingFunctions;
    if (done()) {
        return to;
    }
    // The ramp's own ends choose the curve, not the arguments: a ramp from -2 to 0 eases out.
    const bool speedsUp = std::abs(_to) > std::abs(_from);
    const auto curve = _kind == Quad ? (speedsUp ? easeInQuad : easeOutQuad)
                                     : (speedsUp ? easeInSine : easeOutSine);
    return curve(_elapsed, from, to - from, _seconds);
}

}  // namespace daytrip
