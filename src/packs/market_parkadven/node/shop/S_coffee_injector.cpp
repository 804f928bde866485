/*
 * Fades a looping jet in on a touch, tilts the nozzle after the finger and levels it on release.
 * `_isTouch` holds from the first touch until the 0.1 s levelling is over, so a touch in between
 * restarts no jet.
 */
#include "packs/market_parkadven/node/shop/S_coffee_injector.h"

#include "host/Kit.h"

namespace daytrip::parkadven {
namespace {

constexpr Frames kJet{.prefix = "common/injector_jet/", .count = 5, .seconds = 0.05};
constexpr double kReach = 100;
constexpr double kWidestSwing = 30;

}  // namespace

S_coffee_injector::S_coffee_injector(const Params& params) : StaticNode(params) {
    _categoryName = "s_coffee_injector";
    _imgName = "parkadven/static/shop/coffee/injector.png";
}

void S_coffee_injector::loadOther() {
    _bubble = D::img("common/injector_jet/1.png").to(*this, -1).p(14.8, -28).opacity(0);
}

void S_coffee_injector::onTouchBegan2(const Touch&) {
    if (!std::exchange(_isTouch, true)) {
        _bubble->stopAllActions().line({fadeIn(0.2)});
        _bubble->cycle({image(kJet)});
    }
}

void S_coffee_injector::onTouchMoved2(const Touch& touch) {
    // The angle grows with the distance: 50 to the right gives -30 * 50 / 100 = -15 degrees. From
    // 100 on the last angle stays.
    if (const double away = touch.point.x - worldx(); std::abs(away) < kReach) {
        rotate(-kWidestSwing * away / kReach);
    }
}

void S_coffee_injector::onTouchEnded2(const Touch&) {
    stopAllActions().line({rotateTo(0.1, 0), fn([this] { _isTouch = false; })});
    _bubble->stopAllActions().line({fadeOut(0.2)});
}

}  // namespace daytrip::parkadven
