#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The rope of the ship's horn, which sounds for as long as the ring is held.
class S_pull_rope final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_pull_rope";

    explicit S_pull_rope(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    void startEffect();
    void stopEffect();
    void touchEvent();
    void resetPos();

    Ref<Sprite> _rope;
    Point _initPos;
    bool _canTouch = true;
    double _prePy = 0;
    SoundHandle _effect;
};

}  // namespace daytrip::liner
