#pragma once

#include "host/base/Furniture.h"

namespace daytrip::parkadven {

/// The restroom's door. The restroom takes its status, so nothing inside answers while it is shut.
class S_restroom_door final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_restroom_door";

    using Furniture::Furniture;

    void onRender() override;
    bool canBeTouch(Point world) const override;

    bool _isOpen = false;

private:
    void onSwitched() override;
};

}  // namespace daytrip::parkadven
