#pragma once

#include <array>

#include "engine/scene/Sprite.h"

namespace daytrip::liner {

/// Four rings of six segments, whose coloured arcs grow and shrink one segment at a time.
class PieChart : public Sprite {
public:
    PieChart();

    /// Starts afresh, also when it runs already.
    void pieAction();
    void stopPieAction();

private:
    static constexpr int kRings = 4;
    static constexpr int kSegments = 6;

    void pieMoveAction(int ring);
    void pieSingleAction(int ring, int target);
    void showCount(int ring, int count);

    std::array<std::array<Ref<Sprite>, kSegments>, kRings> _grids;  ///< Outermost first.
    std::array<int, kRings> _colorIndex{1, 1, 1, 1};  ///< How many segments are coloured.
};

}  // namespace daytrip::liner
