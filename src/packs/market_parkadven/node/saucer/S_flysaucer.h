#pragma once

#include "packs/common/Facility.h"

namespace daytrip::parkadven {

/// The drop tower: its saucer of three seats climbs, waits and falls, again and again.
class S_flysaucer final : public PoweredRide {
public:
    static constexpr std::string_view TAG = "S_flysaucer";

    explicit S_flysaucer(const Params& params);

    void loadOther() override;
    void initData() override;

    void turnOn() override;
    void turnOff() override;
    /// The next climb takes the new rate.
    void changeSpeed() override {}

private:
    daytrip::S_base_ctr& controller() const override;
    void climbAndDrop();
    void cheer(bool cheering);

    Ref<Item> _chair;
};

}  // namespace daytrip::parkadven
