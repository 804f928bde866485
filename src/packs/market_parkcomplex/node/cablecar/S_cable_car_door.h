/*
 * Takes construction and behaviour from the base door and overrides just the effects that go with
 * its opening and closing.
 */
#pragma once

#include "host/base/S_base_cable_car_door.h"

namespace daytrip::parkcomplex {

/// The cable car's door.
class S_cable_car_door final : public S_base_cable_car_door {
public:
    static constexpr std::string_view TAG = "S_cable_car_door";

    using S_base_cable_car_door::S_base_cable_car_door;

private:
    void openDoorEffect() override;
    void closeDoorEffect() override;
};

}  // namespace daytrip::parkcomplex
