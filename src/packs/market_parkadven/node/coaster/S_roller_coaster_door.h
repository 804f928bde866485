#pragma once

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
    void onExitTransitionStart() override;
    void onTouchBegan2(const Touch&) override { touchEvent(); }

private:
    enum Status { Chase = 1, Twinkle = 2 };

    Bulbs loadLamps(double x);
    void touchEvent();
    void horseAction();
    void stopHorseAction();
    /// Lights the next lamp of post 1 (left) or 2, and darkens the one two below it.
    void lampTwinkleAction(int post, int counter);
    void climbOneLamp();
    void saveState();

    bool _isOpen;
    Bulbs _lampTb1;  ///< The left post's lamps, from the lowest.
    Bulbs _lampTb2;
    ActionHandle _horseAct;
    int _counter = 0;
};

}  // namespace daytrip::parkadven
