#pragma once

#include "host/base/S_baseLamp.h"

namespace daytrip::liner {

/// One of the small bulbs over the mirror.
class S_lamp_toilet final : public S_baseLamp {
public:
    static constexpr std::string_view TAG = "S_lamp_toilet";

    using S_baseLamp::S_baseLamp;

    void loadLamp() override;
    void ceilingLampEffect() override;
};

}  // namespace daytrip::liner
