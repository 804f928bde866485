/*
 * Drives the chair up and down the tower in a loop: climbAndDrop queues one round on the chair and
 * ends it by calling itself. turnOff breaks the loop by clearing those actions. The moves aim at
 * the chair's _position as its place at the foot, so it can be brought home from any height. The
 * control stand must be on the main layer before initData, which reads it to resume a running
 * ride.
 */
#include "packs/market_parkadven/node/saucer/S_flysaucer.h"

#include "host/Kit.h"
#include "host/base/Furniture.h"
#include "packs/market_parkadven/game_init.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/S_base_ctr.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kRumble{26134007};
constexpr Point kTowerFoot{711.2, 190};
constexpr Point kClimb{0, 270};
constexpr double kSlowestClimb = 4;
constexpr double kFastestClimb = 1.5;

}  // namespace

S_flysaucer::S_flysaucer(const Params& params) : PoweredRide(params) {
    _categoryName = "s_flysaucer";
    _ignoreDetect = true;
}

void S_flysaucer::loadOther() {
    contentSize({1240, 820});
    D::img("parkadven/static/flysaucer/tower.png").to(*this, -1).anchor(kFoot).p(kTowerFoot);
    mainLayer()._flysaucer = this;
}

void S_flysaucer::initData() {
    _chair = childrenOf<Furniture>().at(0);
    if (controller()._isOpen) {
        turnOn();
    }
}

daytrip::S_base_ctr& S_flysaucer::controller() const {
    return *mainLayer()._flysaucerCtr;
}

void S_flysaucer::turnOn() {
    game().G_TURN_ON_FLAG_FLYSAUCER = true;
    _isOpen = true;
    loadEffect(kRumble);
    delayTurnOff();
    climbAndDrop();
}

void S_flysaucer::turnOff() {
    _isOpen = false;
    stopDelayTurnOff();
    cheer(false);
    // Clearing the actions also removes the queued next round. The chair then glides home from
    // where it is, and the effect goes on for those 1.5 seconds until it is down.
    _chair->stopAllActions().line(
        {easing(Ease::SineInOut, moveTo(1.5, _chair->_position)), fn([this] { stopEffect(); })});
}

void S_flysaucer::climbAndDrop() {
    // The rate is read once for each round. Rate 0 climbs in 4 seconds, 0.5 in 2.75 and 1 in 1.5;
    // the fall takes a fifth of that, so 0.8, 0.55 and 0.3.
    const double climb = std::lerp(kSlowestClimb, kFastestClimb, controller().getRate());
    _chair->stopAllActions().line({
        easing(Ease::SineInOut, moveTo(climb, _chair->_position + kClimb)),
        fn([this] { cheer(true); }),
        delay(0.6),
        easing(Ease::In, moveTo(climb / 5, _chair->_position)),
        jumpBy(0.5, {0, 0}, 30),
        delay(0.6),
        fn([this] { climbAndDrop(); }),
    });
}

void S_flysaucer::cheer(bool cheering) {
    for (Role* rider : _chair->heldRoles()) {
        cheering ? rider->parkHappyAction() : rider->stopParkHappyAction();
    }
}

}  // namespace daytrip::parkadven
