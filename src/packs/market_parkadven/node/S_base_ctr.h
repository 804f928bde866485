#pragma once

#include "host/base/S_base_ctr.h"

namespace daytrip::parkadven {

/// The control stand from which each of the park's controllers derives.
class S_base_ctr : public daytrip::S_base_ctr {
public:
    static constexpr std::string_view TAG = "S_base_ctr";

    explicit S_base_ctr(const Params& params) : daytrip::S_base_ctr(params) {
        _categoryName = "s_base_measurement";
    }

    void onEnterTransitionFinish() override {}
};

}  // namespace daytrip::parkadven
