#pragma once

#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// The bonfire, or the fireplace of the grill house: a flame that flickers over its logs.
class Fire final : public Furniture {
public:
    using Furniture::Furniture;

    void loadOther() override;
};

}  // namespace daytrip::skiresort
