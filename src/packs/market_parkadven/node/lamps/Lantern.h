#pragma once

#include "host/base/S_baseLamp.h"

namespace daytrip::parkadven {

/// A hanging string of lanterns. It twinkles when the place opens; a tap puts it out, and the next
/// one lights it with a flicker, after which it burns steadily.
class Lantern : public S_baseLamp {
public:
    explicit Lantern(const Params& params);

    void loadOther() override;
    void loadLight() override {}
    void ceilingLampEffect() override {}
    void onEnterTransitionFinish() override;
    void openLight() override;
    void closeLight() override;

protected:
    /// The seconds in which the light dims, stays dim and comes back.
    struct Twinkle {
        double dim;
        double rest;
        double rise;
    };

    virtual std::string lightPicture() const = 0;
    /// How long after the opening it starts to twinkle; nothing if it never does.
    virtual std::optional<double> twinkleDelay() const = 0;
    virtual Twinkle twinkle() const = 0;
    /// How the light comes up after its two flashes.
    virtual Step warmUp() const = 0;

private:
    void twinkleAct();
    void stopTwinkleAct() { _watingAct.stop(); }
    Sprite& light() const { return *_light.front(); }

    ActionHandle _watingAct;
};

}  // namespace daytrip::parkadven
