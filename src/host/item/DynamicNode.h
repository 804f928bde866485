#pragma once

#include "host/world/Movable.h"

namespace daytrip {

/// A loose item.
class DynamicNode : public Movable {
public:
    explicit DynamicNode(const Params& params);
};

}  // namespace daytrip
