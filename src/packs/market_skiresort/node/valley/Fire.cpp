#include "packs/market_skiresort/node/valley/Fire.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr double kLogHeight = 16;
/// The width of a hearth whose flame has its picture's size.
constexpr double kFullHearth = 150;
}  // namespace

void Fire::loadOther() {
    Furniture::loadOther();
    const double size = cw() / kFullHearth * (isCategory("s_bonfire") ? 1 : 0.65);
    Sprite& flame = D::img("skiresort/static/flame.png").to(*this, 1).anchor(kFoot);
    flame.p(cw() / 2, kLogHeight)
        .scale(size)
        .cycle({
            together({scaleTo(0.25, 0.94 * size, 1.08 * size), skewTo(0.25, 4, 0)}),
            together({scaleTo(0.3, size, 0.95 * size), skewTo(0.3, -4, 0)}),
        });
}

}  // namespace daytrip::skiresort
