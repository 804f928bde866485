/*
 * Declares a cable car door that replaces only the base's loading step, to supply its own picture.
 */
#pragma once

#include "host/base/S_base_cable_car_door.h"

namespace daytrip::parkwater {

/// The cable car's door.
class S_cable_car_door final : public S_base_cable_car_door {
public:
    static constexpr std::string_view TAG = "S_cable_car_door";

    explicit S_cable_car_door(const Params& params);

    void loadOther() override;
};

}  // namespace daytrip::parkwater
