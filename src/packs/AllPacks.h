#pragma once

#include <vector>

#include "host/shell/Pack.h"

namespace daytrip {

/// The packs of this build, as DAYTRIP_PACKS in the top CMakeLists.txt lists them.
std::vector<const Pack*> allPacks();

}  // namespace daytrip
