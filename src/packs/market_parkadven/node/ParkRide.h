#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/base/S_base_ctr.h"

namespace daytrip::parkadven {

/// What the park's rides share: a rumble that is heard near them, and a run that ends by itself
/// after a minute.
class ParkRide : public StaticNode, public Ride {
public:
    using StaticNode::StaticNode;

    bool _isOpen = false;  ///< The ride is running.

protected:
    /// Null while there is none.
    virtual daytrip::S_base_ctr* controller() const = 0;
    /// The controller's rate, 0 to 1.
    double rate() const;

    /// Starts the minute anew; at its end the controller switches the ride off.
    void delayTurnOff();
    void stopDelayTurnOff() { _delayTurnOffAct.stop(); }
    void loadEffect();
    void stopEffect();

private:
    ActionHandle _delayTurnOffAct;
    SoundHandle _effect;
};

}  // namespace daytrip::parkadven
