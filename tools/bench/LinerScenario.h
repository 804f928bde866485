#pragma once

#include "bench/Scenario.h"

namespace daytrip::bench {

/// Floor 1 of the liner under way, at night and in the rain, seen from the stern to the bar.
Entry linerScenario();

}  // namespace daytrip::bench
