#pragma once

#include "host/base/S_base_ctr.h"

namespace daytrip::parkwater {

/// The wave pool's control stand. Waves that were left running start again at the next visit.
class S_wavespool_ctr final : public S_base_ctr {
public:
    static constexpr std::string_view TAG = "S_wavespool_ctr";

    explicit S_wavespool_ctr(const Params& params);

    void loadOther() override;
    void initData() override;
    Ride* targetMachine() override;
};

}  // namespace daytrip::parkwater
