#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace daytrip {

/// Ready-made animations.
namespace actionFn {

/// A squash that dies away in three steps of `seconds` and ends at the node's resting scale.
ActionHandle slowAction(Node& node, double seconds, double strength,
                        std::function<void()> done = {});
/// Swells and shrinks for ever, `seconds` each way (2 to 3 when not given).
ActionHandle breathAction(Node& node, std::optional<double> seconds = {}, double strength = 1);
/// Leans to either side for ever, like a plant in the wind.
ActionHandle breathAction2(Node& node, double seconds, double strength);
/// Drifts by an offset and back for ever, `seconds` each way.
ActionHandle waggleAction(Node& node, Point offset, double seconds);

struct Wave {
    double high = 0.1;
    double speed = 1;
    double offY = 0;
    double waveNum = 1;
};
/// Makes the picture ripple.
void shaderWave(Sprite& sprite, const Wave& wave);
/// Wraps the picture round a ball, which the uniform "u_time" turns.
void shaderRotation(Sprite& sprite);

}  // namespace actionFn
}  // namespace daytrip
