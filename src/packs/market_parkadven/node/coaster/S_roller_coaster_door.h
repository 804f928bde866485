#pragma once

#include <array>

#include "host/util/LampEffects.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The gate to the roller coaster, with five lamps up each post. A tap switches them off, or on
/// again in their other pattern.
class S_roller_coaster_door final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_roller_coaster_door";

    explicit S_roller_coaster_door(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override;
    void onTouchBegan2(const Touch&) override { touchEvent(); }

private:
    enum Status { Chase = 1, Twinkle = 2 };

    void touchEvent();
    void horseAction();
    void stopHorseAction();
    void climbOneLamp();

    bool _isOpen;
    std::array<Bulbs, 2> _posts;  ///< The lamps of each, from the lowest.
    ActionHandle _horseAct;
    int _counter = 0;
};

}  // namespace daytrip::parkadven
