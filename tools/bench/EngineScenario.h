#pragma once

#include "bench/Scenario.h"

namespace daytrip::bench {

/// A night sky: 1,500 stars with two endless actions each, and 500 drifting snowflakes.
Entry engineScenario();

}  // namespace daytrip::bench
