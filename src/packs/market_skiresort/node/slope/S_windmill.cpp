/*
 * A wheel turns without end, each round taking 2.5 to 4 seconds, and a tap adds a short whirl.
 */
#include "packs/market_skiresort/node/slope/S_windmill.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr Point kHub{32, 78};
}  // namespace

void S_windmill::loadOther() {
    _wheel = D::img("skiresort/static/windmill/wheel.png").to(*this, 1).p(kHub);
    _wheel->cycle({rotateBy(RD::number(25, 40) / 10.0, 360)});
}

void S_windmill::onTouchBegan2(const Touch&) {
    if (tapWobble()) {
        // Both rotations are relative, so these three whole turns add to the steady one instead of
        // replacing it.
        _wheel->line({easing(Ease::SineOut, rotateBy(1.5, 1080))});
    }
}

}  // namespace daytrip::skiresort
