#pragma once

#include "host/base/S_normal.h"

namespace daytrip::liner {

/// Adds an invisible box to an item, with the middle of its lower edge on `pos`. It takes no drops.
S_normal& loadTouchMask(Item& owner, Size size, Point pos, double depth,
                        std::string_view name = "mask");
/// The same for a box whose touches count as touches on the item, whatever lies behind it.
S_normal& loadForwardingMask(Item& owner, Size size, Point pos, double depth,
                             std::string_view name = "mask");

}  // namespace daytrip::liner
