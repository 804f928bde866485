#pragma once

#include "host/base/S_base_ctr.h"

namespace daytrip::parkcomplex {

/// The control stand as this park paints it. Its buttons and its knob lie where the base has them.
class RideController : public S_base_ctr {
public:
    static constexpr std::string_view TAG = "S_rotatecup_ctr";

    explicit RideController(const Params& params) : S_base_ctr(params) {
        _prePath = "parkcomplex/static/ctr/";
    }
};

}  // namespace daytrip::parkcomplex
