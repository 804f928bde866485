#pragma once

#include "engine/physics/Physics.h"

namespace daytrip::parkcomplex {

/// The body of a car or an obstacle, with what the arena's next step is to do about its item.
struct ArenaBody : Body {
    bool _tickTag = false;     ///< The item follows the body.
    bool _hasDestroy = false;  ///< The body is destroyed and the item removed.
};

}  // namespace daytrip::parkcomplex
