#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/base/S_base_ctr.h"

namespace daytrip {

/// A ride that brings in the ride music while it runs on the screen.
class Facility : public StaticNode {
public:
    using StaticNode::StaticNode;

    /// Also joins the main layer's `_judgeFacilityTb`.
    void onRender() override;

    bool _isOpen = false;
};

/// A ride that is run from a control stand, hums while it moves and is stopped after a minute.
class PoweredRide : public Facility, public Ride {
public:
    using Facility::Facility;

protected:
    /// The stand; its row may come later than the ride's, so ask no sooner than `initData`.
    virtual S_base_ctr& controller() const = 0;

    /// Starts the minute anew after which the controller is asked to stop the ride.
    void delayTurnOff();
    void stopDelayTurnOff() { _delayTurnOffAct.stop(); }

    /// Starts the running sound afresh, at the ride's x on the ground.
    void loadEffect(SoundId id, double listenerY = 0);
    void stopEffect();
    void setSoundArea(double listenerY = 0);
    void stopSoundArea();

    SoundHandle _effect;
    ActionHandle _delayTurnOffAct;
};

/// Puts the sound listener at a height under the middle of the view.
void listenAt(double y);

}  // namespace daytrip
