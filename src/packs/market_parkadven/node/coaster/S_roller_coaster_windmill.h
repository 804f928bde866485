#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// A pinwheel beside the coaster's track. A passing car or a tap sets it whirring.
class S_roller_coaster_windmill final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_roller_coaster_windmill";

    explicit S_roller_coaster_windmill(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override;
    void onTouchBegan2(const Touch& touch) override;

    /// Turns for two seconds at a mean `speed` in degrees a second, unless it is turning already.
    void rotateAction(double speed = 360);

private:
    void touchEvent() { tapSquash(kTapBounce); }
    void openEffect();
    void closeEffect();
    void setSoundArea();
    void stopSoundArea();

    Ref<Sprite> _leaf;
    ActionHandle _rotateAct1;
    SoundHandle _effect;
};

}  // namespace daytrip::parkadven
