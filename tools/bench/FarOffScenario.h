#pragma once

#include "bench/Scenario.h"

namespace daytrip::bench {

/// Tissues let go one after another by the adventure park's counter, 25 before they are taken away
/// and let go anew, while 8,000 more lie on the same floor a screen and more away, drawn behind.
Entry farOffScenario();

}  // namespace daytrip::bench
