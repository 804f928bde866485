#pragma once

#include "host/world/WorldRules.h"

namespace daytrip::skiresort {

/// The world's rules once the ski resort has been loaded. In the resort the view keeps pace with
/// what slides, skis or rides the cable car, and snow muffles a landing; elsewhere nothing changes.
class SkiRules final : public WorldRules {
private:
    double scrollSpeed(Node& node, double speed) override;
    void playLanding(Movable& node, Point pos, double height) override;
};

}  // namespace daytrip::skiresort
