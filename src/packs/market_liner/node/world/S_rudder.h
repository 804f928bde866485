#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The steering wheel. It follows a circling finger; under way the horizon then sinks or rises.
class S_rudder final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rudder";

    explicit S_rudder(const Params& params);

    void onRender() override;
    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch&) override {}

private:
    double angleOf(const Touch& touch) const;
    void changeDisplay(int dir);
    void startEffect();
    void stopEffect();
    /// Cuts the sound in a moment.
    void delayStopAct();
    /// Starts that moment anew.
    void stopDelayStopAct();

    int _index = 1;
    Ref<Node> _help;  ///< The hub.
    double _lastAngle = 0;
    double _addAngle = 0;
    std::optional<SoundHandle> _effect;
    ActionHandle _delayStopAct;
};

}  // namespace daytrip::liner
