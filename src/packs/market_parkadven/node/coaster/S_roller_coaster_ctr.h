/*
 * Ties the general control stand to the coaster: one override registers the stand, the other tells
 * which ride it works.
 */
#pragma once

#include "packs/market_parkadven/node/S_base_ctr.h"

namespace daytrip::parkadven {

/// The roller coaster's control stand.
class S_roller_coaster_ctr final : public S_base_ctr {
public:
    static constexpr std::string_view TAG = "S_roller_coaster_ctr";

    using S_base_ctr::S_base_ctr;

    void onRender() override;
    Ride* targetMachine() override;
};

}  // namespace daytrip::parkadven
