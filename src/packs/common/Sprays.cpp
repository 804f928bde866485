/*
 * Lays out a row of foam crests and gives each an endless lap of 20 s, in which it swells, shrinks
 * and drifts 400 to the left. `wrap` ends each lap and sends a crest at the left edge back to the
 * right.
 */
#include "packs/common/Sprays.h"

#include "host/Kit.h"

namespace daytrip {
namespace {

constexpr int kCount = 35;
constexpr double kGap = 200;

// The first spray passes neither mark at the end of a lap, and drifts off for good.
void wrap(Node& spray) {
    // The 0.1 makes up for rounding in the moves: 99.95 still gives 100.
    const double x = std::floor(spray.px() + 0.1);
    if (x == 100) {
        spray.px(6700);
    } else if (x == -100) {
        spray.px(6900);
    }
}

}  // namespace

std::vector<Ref<Sprite>> loadSprays(Node& parent, const SprayRow& row) {
    std::vector<Ref<Sprite>> sprays;
    for (int i = 0; i < kCount; ++i) {
        Sprite& spray = D::img(row.picture).to(parent, row.z);
        spray.p(100 + kGap * i, i % 2 == 0 ? row.oddY : row.evenY);
        const int moveY = RD::number(-17, 17);
        const double devScale = RD::number(-2, 2) / 10.0;
        // Both parts last 20 s, twice 5 + 5 and 10 + 10, so `wrap` runs as a lap ends: a crest
        // from 500 arrives at 100 and goes to 6700.
        spray.cycle({together({
            A::cycle({scaleTo(5, 1 + devScale), scaleTo(5, 1 - devScale)}, 2),
            A::line({moveBy(10, {-kGap, moveY}), moveBy(10, {-kGap, -moveY}),
                     fn([&spray] { wrap(spray); })}),
        })});
        sprays.emplace_back(spray);
    }
    return sprays;
}

}  // namespace daytrip
