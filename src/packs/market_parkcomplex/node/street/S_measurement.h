#pragma once

#include "host/base/S_base_measurement.h"

namespace daytrip::parkcomplex {

/// The giraffe beside the pirate ship, at which a role is measured.
class S_measurement final : public S_base_measurement {
public:
    static constexpr std::string_view TAG = "S_measurement";

    explicit S_measurement(const Params& params);

    void onEnterTransitionFinish() override {}
    bool judgeCondition(Point pos, const Rect& nodeRect) const override;
};

}  // namespace daytrip::parkcomplex
