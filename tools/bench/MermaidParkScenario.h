#pragma once

#include "bench/Scenario.h"

namespace daytrip::bench {

/// The mermaid park by night, with the whole cast dancing under the spotlights.
Entry mermaidParkScenario();

}  // namespace daytrip::bench
