#pragma once

#include <vector>

#include "bench/Scenario.h"

namespace daytrip::bench {

/// A place with a heap that long play leaves on one spot: the old outfits by the water park's
/// fitting room, the tissues let go by the adventure park's counter. Entering brings the heap back,
/// and in every half second of play one more lands on it.
std::vector<Entry> heapScenarios();

}  // namespace daytrip::bench
