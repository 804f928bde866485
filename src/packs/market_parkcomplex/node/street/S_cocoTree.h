#pragma once

#include "host/base/Furniture.h"

namespace daytrip::parkcomplex {

/// The coconut tree. A tap shakes down one of the fruits that hang in its crown.
class S_cocoTree final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_cocoTree";

    using Furniture::Furniture;

    /// Only where it is painted: its door lies behind a hole in the trunk.
    bool canBeTouch(Point world) const override { return isSolidAt(world); }
    void onTouchBegan2(const Touch& touch) override;
};

}  // namespace daytrip::parkcomplex
