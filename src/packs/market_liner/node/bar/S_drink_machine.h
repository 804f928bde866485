#pragma once

#include <array>

#include "engine/audio/SoundHandle.h"
#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The drink machine. Each of its three taps fills what stands under it, and stops after a while.
class S_drink_machine final : public StaticNode, public DrinkSource {
public:
    static constexpr std::string_view TAG = "S_drink_machine";

    explicit S_drink_machine(const Params& params);

    static constexpr int kTaps = 3;

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    int drinkAt(double x) const override;

    /// Starts or stops a tap, counted from 1, as its button says.
    void machineEvent(int tag);
    void machineShake();
    /// Does nothing while a tap runs.
    void stopMachineShake();

private:
    void waterFlowsOut(int tag);
    void stopWater(int tag);
    void cupFullWater();
    void playWorkSound();
    void stopWorkSound();
    static bool detectStop();

    std::array<Ref<Sprite>, kTaps> _waters;
    SoundHandle _nowSnd;
    ActionHandle _shakeAct;
};

}  // namespace daytrip::liner
