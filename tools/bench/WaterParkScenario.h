#pragma once

#include "bench/Scenario.h"

namespace daytrip::bench {

/// The water park by night with all its water running, seen from the octopus to the wave pool.
Entry waterParkScenario();

}  // namespace daytrip::bench
