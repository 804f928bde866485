#pragma once

#include "host/util/LampEffects.h"

namespace daytrip::parkadven {

/// A bulb on the planet ride's pillar or on one of its seats.
class PlanetLamp final : public Bulb {
public:
    /// `id` picks its pictures.
    explicit PlanetLamp(int id);

    void openLight(double seconds = 0) override;
    void closeLight(double seconds = 0) override;

    /// Sends one light along the lamps and another back; `onFinish` follows the second.
    static void chase(const Bulbs& lamps, int rounds = kForever,
                      std::function<void()> onFinish = {});
    static void closeAll(const Bulbs& lamps);

private:
    Ref<Sprite> _lit;
};

}  // namespace daytrip::parkadven
