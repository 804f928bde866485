#pragma once

#include "host/base/S_base_measurement.h"

namespace daytrip::parkadven {

/// The height board beside each ride.
class S_base_measurement final : public daytrip::S_base_measurement {
public:
    using daytrip::S_base_measurement::S_base_measurement;

    void onEnterTransitionFinish() override {}
};

}  // namespace daytrip::parkadven
