#pragma once

#include "host/world/MultistoreyMainLayer.h"

namespace daytrip::liner {

/// The quay and the lower decks, in front of the sea and the sky.
class Floor1 final : public Floor {
public:
    void loadNodes() override;
    const Polygon& getFloorEdgePos() override;

private:
    void loadBg();
};

/// The pool deck and the cabin. Its background is the first row of its layout.
class Floor2 final : public Floor {
public:
    void loadNodes() override {}
    /// Also tells the main layer where the putting green is.
    const Polygon& getFloorEdgePos() override;
};

}  // namespace daytrip::liner
