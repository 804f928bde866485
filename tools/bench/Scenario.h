#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace daytrip::bench {

constexpr Size kScreen{1280, 720};

/// Something to measure. It owns the stage, whose root is drawn, for as long as it exists.
class Scenario {
public:
    virtual ~Scenario() = default;

    /// Builds the scene. With the first frame, this is the entry time.
    virtual void enter() = 0;
    /// Brings the scene to its busiest; not timed.
    virtual void getBusy() {}
    /// One fixed step of everything that runs.
    virtual void step() = 0;
};

/// One row of the table.
struct Entry {
    std::string name;
    std::function<std::unique_ptr<Scenario>()> make;
    /// The window's pixels, which show the screen scaled unless they are as many as its points.
    Size window = kScreen;
};

}  // namespace daytrip::bench
