#pragma once

#include "engine/scene/Node.h"

namespace daytrip::parkcomplex {

/// Lets flakes drift down over the whole width of the world, for as long as `root` lasts.
void loadSnows(Node& root);

}  // namespace daytrip::parkcomplex
