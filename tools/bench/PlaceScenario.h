#pragma once

#include "bench/Scenario.h"

namespace daytrip {
class Driver;
}

namespace daytrip::bench {

/// A place of the real game at a first visit, which `getBusy` plays into its busiest state.
Entry placeScenario(std::string place, std::function<void(Driver&)> getBusy);

}  // namespace daytrip::bench
