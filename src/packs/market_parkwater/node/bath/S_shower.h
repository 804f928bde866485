/*
 * Declares a shower head whose tap handling, water, sound and saved state sit in one node.
 */
#pragma once

#include "engine/audio/SoundHandle.h"
#include "engine/scene/Particles.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The shower head. A tap turns the water on or off.
class S_shower final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_shower";

    explicit S_shower(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

private:
    // These numbers are what is saved under "status", so changing them would change the meaning of
    // stored scenes.
    enum Status { Off = 1, On = 2 };

    void touchEvent();
    void createWaterParticle();
    void stopWaterParticle();
    void playWaterSound();
    void stopWaterSound();

    Ref<Sprite> _body;
    // Empty until the water first runs.
    Ref<Particles> _showerParti;
    SoundHandle _waterSound;
};

}  // namespace daytrip::parkwater
