#pragma once

#include "engine/scene/Node.h"

namespace daytrip {

/// Lets a flake sink by `fall`, swaying and turning to the side of `dir` (1 or -1). Then it fades
/// and is removed.
void letFlakeFall(Node& flake, int dir, double fall, double seconds);

}  // namespace daytrip
