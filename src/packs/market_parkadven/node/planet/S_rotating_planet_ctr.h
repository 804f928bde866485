/*
 * Ties the shared stand to its ride through the main layer: it publishes itself there when
 * rendered and looks the ride up there as its target.
 */
#pragma once

#include "packs/market_parkadven/node/S_base_ctr.h"

namespace daytrip::parkadven {

/// The planet ride's control stand.
class S_rotating_planet_ctr final : public S_base_ctr {
public:
    static constexpr std::string_view TAG = "S_rotating_planet_ctr";

    explicit S_rotating_planet_ctr(const Params& params);

    void onRender() override;
    Ride* targetMachine() override;
};

}  // namespace daytrip::parkadven
