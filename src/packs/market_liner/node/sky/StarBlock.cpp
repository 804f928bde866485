/*
 * Fills a square with one star in each cell of a grid and lets them twinkle. Each star gets random
 * pulses once, in onRender; after that, twinkle derives opacity and scale from the game clock
 * alone, so a hidden block can skip any number of frames and still be right when it shows again.
 */
#include "packs/market_liner/node/sky/StarBlock.h"

#include "host/Kit.h"

namespace daytrip::liner {
namespace {
constexpr int kCells = 10;
constexpr double kCellSide = StarBlock::kSide / kCells;
constexpr double kStarReach = 20;
}  // namespace

StarBlock::Pulse StarBlock::Pulse::random() {
    return {N::random(40, 60) / 100.0, N::random(40, 60) / 100.0};
}

double StarBlock::Pulse::at(double time) const {
    const double period = downSeconds + upSeconds;
    // The time since the current period began. With 0.4 down and 0.6 up, time 1.2 gives phase 0.2
    // and the value 0.5 on the way down; 1.7 gives 0.7 and 0.5 on the way up.
    const double phase = time - period * std::floor(time / period);
    return phase < downSeconds ? 1 - phase / downSeconds : (phase - downSeconds) / upSeconds;
}

void StarBlock::onRender() {
    cascadeOpacity(true);
    for (int column = 0; column < kCells; ++column) {
        for (int row = 0; row < kCells; ++row) {
            const Point at{N::random(kCellSide * column, kCellSide * (column + 1)),
                           N::random(kCellSide * row, kCellSide * (row + 1))};
            const double size = N::random(2, 6) / 10.0;
            Sprite& star = D::img("liner/bg/star/1.png").to(*this).p(at).scale(size);
            _stars.push_back(
                {star.rotate(N::random(0, 300)), size, Pulse::random(), Pulse::random()});
        }
    }
    onUpdate([this](double) { twinkle(); });
}

void StarBlock::twinkle() {
    const double left = worldx();
    // The margin allows for stars that overhang the block's edge.
    const bool inView = left < V::w() + kStarReach && left + kSide * MARKET_BG_SCALE2 > -kStarReach;
    visible(inView && getParent()->opacity() > 0);
    if (!isVisible()) {
        return;
    }
    const double time = gameTime();
    for (const auto& [node, size, glow, swell] : _stars) {
        node->opacity(std::lerp(150, 255, glow.at(time)));
        node->scale(size * std::lerp(0.9, 1.1, swell.at(time)));
    }
}

}  // namespace daytrip::liner
