#pragma once

#include "host/base/Furniture.h"

namespace daytrip::liner {

/// A door or a lid that takes touches only where it is painted, so that what lies behind it can be
/// reached once it is open.
class Door : public Furniture {
public:
    using Furniture::Furniture;

    bool canBeTouch(Point world) const override { return isSolidAt(world); }
    bool wantsTouches() const override { return true; }
};

}  // namespace daytrip::liner
