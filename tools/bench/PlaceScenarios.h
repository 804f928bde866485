#pragma once

#include <vector>

#include "bench/Scenario.h"

namespace daytrip::bench {

/// One row for each scene of the build: by night, with its rides running, at its fullest view.
std::vector<Entry> placeScenarios();

}  // namespace daytrip::bench
