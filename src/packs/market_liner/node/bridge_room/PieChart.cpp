/*
 * Each ring runs its own endless chain. pieMoveAction picks a target, pieSingleAction steps one
 * segment towards it every 0.3 seconds, and on arrival the next target is picked. The counts in
 * _colorIndex are the only state, and showCount writes them and the colours together.
 */
#include "packs/market_liner/node/bridge_room/PieChart.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr Color kArcColors[] = {{203, 88, 110}, {126, 199, 137}, {38, 155, 207}, {203, 88, 110}};
constexpr Color kEmptyColor{97, 113, 132};
constexpr Point kSegmentPos[4][6] = {
    {{10.4, 8.9}, {24.4, 8.6}, {32.6, 19.9}, {25.9, 31.9}, {11.4, 32.7}, {3.5, 21.1}},
    {{12.7, 12.9}, {22.1, 12.3}, {27.6, 20.2}, {23.3, 28}, {13.6, 28.8}, {8.1, 21.5}},
    {{15.1, 16.3}, {20.4, 15.7}, {23.4, 19.9}, {21, 24.8}, {15.7, 25.1}, {12.1, 21}},
    {{17, 18.9}, {19, 19.1}, {20.2, 20.4}, {19.2, 22.3}, {16.8, 22.8}, {15.5, 20.1}},
};
}  // namespace

PieChart::PieChart() : Sprite("liner/1/static/screen/2/pie/master.png") {
    for (int ring = 0; ring < kRings; ++ring) {
        const std::string path = fmt::format("liner/1/static/screen/2/pie/grid{}.png", ring + 1);
        for (int index = 0; index < kSegments; ++index) {
            // One picture serves the whole ring, turned 60 degrees further for each segment.
            _grids[ring][index] =
                D::img(path).to(*this).p(kSegmentPos[ring][index]).rotate(-60 * index);
        }
    }
}

void PieChart::pieAction() {
    // Drops the steps still pending from an earlier start; otherwise two chains would drive each
    // ring.
    stopAllActions();
    for (Node* segment : children()) {
        segment->stopAllActions().line({fadeTo(0.5, 255)});
    }
    for (int ring = 0; ring < kRings; ++ring) {
        showCount(ring, N::random(1, kSegments));
        pieMoveAction(ring);
    }
}

void PieChart::stopPieAction() {
    stopAllActions();
    // Fades the segments rather than the chart, whose own picture stays.
    for (Node* segment : children()) {
        segment->stopAllActions().line({fadeTo(0.5, 0)});
    }
}

void PieChart::pieMoveAction(int ring) {
    const int count = _colorIndex[ring];
    const int steps = N::random(1, 3);
    // Counts of 4 to 6 go down and 1 to 3 go up, so the target stays within 1 to 6 and always
    // differs from the count. From 5, three steps lead to 2 in 0.9 seconds.
    pieSingleAction(ring, count > 3 ? count - steps : count + steps);
}

void PieChart::pieSingleAction(int ring, int target) {
    plan(
        [this, ring, target] {
            showCount(ring, _colorIndex[ring] + (target > _colorIndex[ring] ? 1 : -1));
            _colorIndex[ring] == target ? pieMoveAction(ring) : pieSingleAction(ring, target);
        },
        0.3);
}

void PieChart::showCount(int ring, int count) {
    _colorIndex[ring] = count;
    for (int index = 0; index < kSegments; ++index) {
        _grids[ring][index]->color(index < count ? kArcColors[ring] : kEmptyColor);
    }
}

}  // namespace daytrip::liner
