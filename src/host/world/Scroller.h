#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace daytrip {

class BaseMainLayer;

/// Lets one finger at a time drag the world, which then coasts to a stop.
class Scroller {
public:
    explicit Scroller(BaseMainLayer& layer) : _layer(layer) {}

    void begin(const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);
    /// Ends the coasting.
    void stop() { _speed = 0; }
    /// Once a step.
    void step();

private:
    bool isHeldByOther(const Touch& touch) const;

    BaseMainLayer& _layer;
    std::optional<int> _finger;
    double _speed = 0;  ///< Of the last few steps, in points a step.
    double _movedThisStep = 0;
};

}  // namespace daytrip
