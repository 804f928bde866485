#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace daytrip::skiresort {

/// A line down the mountain, as points from left to right in the tracks' space.
using Course = std::span<const Point>;

/// The height of the line at `x`; it is level beyond its ends.
double heightAt(Course course, double x);
/// The speed, a second, of something that would go at `speed` and has to stop in `distance`.
double brakedSpeed(double speed, double distance);

}  // namespace daytrip::skiresort
