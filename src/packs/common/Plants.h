#pragma once

#include "engine/scene/Node.h"

namespace daytrip {

/// Lets a plant lean to either side for ever, by `amplitude` degrees and at a pace of its own.
void naturalPlantBreathe(Node& plant, double amplitude = 3.5);

}  // namespace daytrip
