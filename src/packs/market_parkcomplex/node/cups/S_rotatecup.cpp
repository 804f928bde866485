/*
 * Carries four cups round a teapot on an ellipse, all placed from the single angle _turn. The
 * control stand gives the speed, which a ramp approaches smoothly; turn() advances both on each
 * update and places the cups anew. Switching off just ramps the speed to zero, and turn() ends the
 * updates once the ride has stopped. The angle is saved at that point and on leaving, so the cups
 * are found where they stood.
 */
#include "packs/market_parkcomplex/node/cups/S_rotatecup.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/game_init.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup_chair.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup_ctr.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup_seat.h"

namespace daytrip::parkcomplex {
namespace {

constexpr SoundId kRunningSound{26134007};
constexpr Size kBox{900, 480};
/// The row's position lies left of the turntable's middle.
constexpr Point kAnchor{0.282, 0};
constexpr Point kHub{450, 112};
// Much wider than high, so that the round looks like a circle seen from the side.
constexpr Point kOrbit{300, 62};
constexpr double kFirstTurn = 25;

constexpr double kSlowest = 40;
constexpr double kFastest = 130;
constexpr double kAcceleration = 45;
/// How far a cup rocks at top speed, and how often in a round.
constexpr double kRockAngle = 6;
constexpr double kRocksPerRound = 3;
constexpr double kWidestPassenger = 130;

}  // namespace

S_rotatecup::S_rotatecup(const Params& params)
    : PoweredRide(params), _turn(params["turn"].numberIn(0, 360, kFirstTurn)) {
    _categoryName = "s_rotatecup";
    _anchor = kAnchor;
    _canPlaceRole = true;
}

void S_rotatecup::onRender() {
    PoweredRide::onRender();
    mainLayer()._rotatecup = this;
}

void S_rotatecup::loadOther() {
    contentSize(kBox);
    // Pole, canopy and teapot share the depth of the hub, and each cup's depth is worked out in
    // the same way from its own place on the round.
    const double hubZ = defaultDepth(*this, kHub.y);
    D::img("parkcomplex/static/rotatecup/table.png").to(*this, -1).p(kHub - Point{0, 12});
    D::img("parkcomplex/static/rotatecup/pole.png")
        .to(*this, hubZ)
        .anchor(kFoot)
        .p(kHub + Point{0, 100});
    D::img("parkcomplex/static/rotatecup/canopy.png").to(*this, hubZ).anchor(kFoot).p(kHub.x, 480);
    _teapot = D::img("parkcomplex/static/rotatecup/teapot.png")
                  .to(*this, hubZ)
                  .anchor(kFoot)
                  .p(kHub - Point{0, 14});
}

void S_rotatecup::initData() {
    // Sets the cups at the saved angle even if the ride stays off.
    placeChairs();
    if (controller()._isOpen) {
        // Not turnOn(), which would also set the game's flag.
        run();
    }
}

void S_rotatecup::onExitTransitionStart() {
    saveParam("turn", _turn);
}

S_base_ctr& S_rotatecup::controller() const {
    return *mainLayer()._rotatecupCtr;
}

std::vector<S_rotatecup_seat*> S_rotatecup::seats() const {
    std::vector<S_rotatecup_seat*> all;
    for (const S_rotatecup_chair* chair : childrenOf<S_rotatecup_chair>()) {
        for (S_rotatecup_seat* seat : chair->childrenOf<S_rotatecup_seat>()) {
            all.push_back(seat);
        }
    }
    return all;
}

void S_rotatecup::turnOn() {
    game().G_TURN_ON_FLAG_ROTATECUP = true;
    run();
}

void S_rotatecup::run() {
    // Must be set first: changeSpeed() does nothing while the ride is closed.
    _isOpen = true;
    changeSpeed();
    onUpdate([this](double seconds) { turn(seconds); });
    loadEffect(kRunningSound);
    for (S_rotatecup_seat* seat : seats()) {
        seat->cheer(true);
    }
}

void S_rotatecup::turnOff() {
    _isOpen = false;
    stopDelayTurnOff();
    // The updates and the sound go on until turn() finds this ramp done.
    rampTo(0);
    for (S_rotatecup_seat* seat : seats()) {
        seat->cheer(false);
    }
}

void S_rotatecup::changeSpeed() {
    if (_isOpen) {
        delayTurnOff();
        // A rate of 0.5 gives 85 degrees a second.
        rampTo(std::lerp(kSlowest, kFastest, controller().getRate()));
    }
}

// Starts from the speed of the moment, so a change in mid-ramp makes no jump. Going from 40 to 130
// takes 90 / 45 = 2 seconds.
void S_rotatecup::rampTo(double speed) {
    const double now = _speed.value();
    _speed = Ramp(now, speed, std::abs(speed - now) / kAcceleration, Ramp::Sine);
}

void S_rotatecup::turn(double seconds) {
    // Wraps at a full round: 355 and 10 more give 5.
    _turn = std::fmod(_turn + _speed.advance(seconds) * seconds, 360);
    placeChairs();
    if (!_isOpen && _speed.done()) {
        saveParam("turn", _turn);
        stopEffect();
        stopUpdate();
    }
}

void S_rotatecup::placeChairs() {
    // The rocking grows with the speed: 3 degrees at 65 degrees a second, none at rest.
    const double rock = kRockAngle * _speed.value() / kFastest;
    for (S_rotatecup_chair* chair : childrenOf<S_rotatecup_chair>()) {
        // The cups are a quarter round apart: with _turn at 25, cup 2 is at 115 degrees.
        const double angle = radians(_turn + 90 * (chair->_index - 1));
        const Point place = kHub + Point{kOrbit.x * std::cos(angle), kOrbit.y * std::sin(angle)};
        chair->p(place - Point{0, 14}).z(defaultDepth(*this, place.y));
        chair->rotate(rock * std::sin(kRocksPerRound * angle));
    }
    _teapot->rotate(rock * std::sin(radians(2 * _turn)));
}

bool S_rotatecup::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point foot = dropPoint(box);
    if (foot.x <= 0 || foot.x >= cw() || foot.y <= 0 ||
        (node.isDynamic() && box.width > kWidestPassenger)) {
        return false;
    }
    S_rotatecup_seat* nearest = nullptr;
    double gap = kOpen;
    for (S_rotatecup_seat* seat : seats()) {
        const double distance =
            PT::distance(seat->getBoundingBoxWorld().bottomCenter(), box.bottomCenter());
        // Cups that hold anything are passed over; if all are taken, the drop is refused.
        if (seat->heldItems().empty() && distance < gap) {
            nearest = seat;
            gap = distance;
        }
    }
    if (nearest) {
        nearest->take(node);
        // Whoever boards during a ride joins in at once.
        nearest->cheer(_isOpen);
    }
    return nearest != nullptr;
}

}  // namespace daytrip::parkcomplex
