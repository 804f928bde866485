// How the flower car moves: by itself, under a finger and after a fling.

#include "packs/market_parkcomplex/node/flowercar/S_flowercar.h"

#include "host/Kit.h"
#include "packs/common/EasingFunctions.h"
#include "packs/market_parkcomplex/game_init.h"

namespace daytrip::parkcomplex {
namespace {

constexpr SoundId kTouchDownSound{26125003};
constexpr SoundId kTouchUpSound{26104042};

constexpr double kMinX = 2057;
constexpr double kMaxX = 2518;
constexpr double kMaxSpeed = 200;
constexpr double kAcceleration = 100;
/// A car that slows down falls silent below this speed.
constexpr double kQuietSpeed = 100;
constexpr double kLegSeconds = 3;
constexpr double kSpin = 0.1;

constexpr double kTapTravel = 5;
constexpr double kFlingShare = 0.2;
constexpr double kSlowestFling = 20;
constexpr double kFastestFling = 1000;

}  // namespace

// Speed

void S_flowercar::turnOff() {
    setOpen(false);
    // Braking time follows from the speed: 200 at 100 per second takes 2 seconds. The speed is
    // handed on as it is, so the coast begins without a jerk.
    resetSpeed(std::abs(_speed) / kAcceleration, _speed);
    stopShipAct();
    closeFlowerParticle();
}

void S_flowercar::changeSpeed() {
    changeSpeedEvent(std::abs(kMaxSpeed - _speed) / kAcceleration, kMaxSpeed);
}

// Replaces whatever ramp is running, and its completion with it. The new ramp starts at the
// present speed, so there is no jump.
void S_flowercar::changeSpeedEvent(double time, double endSpeed, Ramp::Kind easing,
                                   std::function<void()> completion) {
    const bool slows = std::abs(endSpeed) <= std::abs(_speed);
    _ramp = Ramp(_speed, endSpeed, time, easing);
    _rampNode->onUpdate([this, slows, completion](double dt) {
        _speed = _ramp.advance(dt);
        if (slows && std::abs(_speed) < kQuietSpeed) {
            stopEffect();
        }
        if (_ramp.done()) {
            if (completion) {
                // Runs before the ramp node is stopped, so a completion must not start another
                // ramp: the stop below would end it.
                completion();
            }
            _rampNode->stopUpdate();
        }
    });
}

void S_flowercar::resetSpeed(double time, double speed) {
    // The coast carries the car off its leg; taking that up again would make it jump.
    _leg.reset();
    _isResetSpeed = true;
    _speed = speed;
    // Does nothing if the car is already moving by itself; after a push it sets the car going
    // again.
    openUpdate();
    changeSpeedEvent(time, 0, Ramp::Quad, [this] {
        closeUpdate();
        _isResetSpeed = false;
    });
}

// Moving by itself

void S_flowercar::openUpdate() {
    // _canTouch doubles as the "standing" mark, so a second call neither restarts the sound nor
    // turns the car round.
    if (std::exchange(_canTouch, false)) {
        playEffect();
        judgeDir();
        onUpdate([this](double dt) { updateEvent(dt); });
    }
}

void S_flowercar::closeUpdate() {
    if (!std::exchange(_canTouch, true)) {
        stopEffect();
        stopUpdate();
    }
}

void S_flowercar::judgeDir() {
    // The exact comparison works because Tool::limit sets the car right on a bound when it would
    // pass it. Without the turn, the next leg would have no length.
    if (px() == (_dir == 1 ? kMaxX : kMinX)) {
        _dir = -_dir;
    }
}

void S_flowercar::updateEvent(double dt) {
    _isResetSpeed ? coast(dt) : runLeg(dt);
    // Turned per step, not per second: at speed 200 the top moves 1 degree a step and the flowers
    // 2 to 4.
    _parasol.spin(kSpin * _speed / 20);
    spinFlowers(kSpin * _speed / RD::number(5, 10));
}

void S_flowercar::coast(double dt) {
    const double x = px() + _speed * dt * _dir;
    px(Tool::limit(x, kMinX, kMaxX));
    // An overshoot is cut off, not mirrored: a step that would reach 2530 leaves the car at 2518,
    // and the next one heads back.
    if (x <= kMinX || x >= kMaxX) {
        _dir = -_dir;
    }
}

void S_flowercar::runLeg(double dt) {
    // Only a leg's first step asks the speed, to end at once a leg that is shorter than a step.
    double duration = kLegSeconds;
    if (!_leg) {
        _leg = Leg{._startMovePx = px(), ._moveDis1 = (_dir == 1 ? kMaxX : kMinX) - px()};
        // With 2 to go at speed 200 this gives 0.01 seconds, less than a step of 0.016, so the leg
        // ends here and the car turns. At speed 0 the usual length avoids a division by zero.
        duration = _speed != 0 ? std::abs(_leg->_moveDis1 / _speed) : kLegSeconds;
    } else {
        // The place depends on the leg's own clock, not on _speed. A leg may end slightly short of
        // its bound; the next one measures from where the car stands, so nothing jumps.
        const double x = EasingFunctions::easeInOutSine(_leg->_dt, _leg->_startMovePx,
                                                        _leg->_moveDis1, duration);
        px(Tool::limit(x, kMinX, kMaxX));
    }
    _leg->_dt += dt;
    if (duration - _leg->_dt < 0.000001) {
        _dir = -_dir;
        _leg.reset();
    }
}

// Being pushed

void S_flowercar::halt() {
    stopShipAct();
    closeUpdate();
    closeFlowerParticle();
    if (std::exchange(_isResetSpeed, false)) {
        _rampNode->stopUpdate();
    }
    _leg.reset();
    // A fling carries its direction in the sign of its speed, which a _dir of -1 would reverse.
    _dir = 1;
}

void S_flowercar::onTouchBegan2(const Touch& touch) {
    game().G_TURN_ON_FLAG_FLOWER_CAR = true;
    halt();
    _dragRecord.clear();
    _fingerX = touch.point.x;
    _fingerTravel = 0;
    _sampleTime = gameTime();
    soundEffect::playEffectsfx(kTouchDownSound);
}

void S_flowercar::onTouchMoved2(const Touch& touch) {
    playEffect();
    openDelayStopEffect();

    const double push = touch.point.x - std::exchange(_fingerX, touch.point.x);
    _fingerTravel += std::abs(push);
    // Only a fifth of the push is recorded: 300 in 0.1 seconds counts as 60, a pace of 600, which
    // then takes 6 seconds to die away.
    _dragRecord.add(gameTime() - _sampleTime, kFlingShare * push);
    _sampleTime = gameTime();

    px(Tool::limit(px() + push, kMinX, kMaxX));
    _parasol.spin(kSpin * push);
    spinFlowers(-kSpin * push * RD::number(1, 5));
}

void S_flowercar::onTouchEnded2(const Touch&) {
    closeDelayStopEffect();
    soundEffect::playEffectsfx(kTouchUpSound);
    // Travel adds up both ways, so a finger that returns to its starting point has still pushed
    // and not tapped.
    if (_fingerTravel < kTapTravel) {
        judgeWork();
        return;
    }
    // Another finger may have started the car meanwhile, by seating a dancer.
    halt();
    setOpen(false);
    fling();
}

void S_flowercar::fling() {
    const double offset = _dragRecord.totalOffset();
    const double seconds = _dragRecord.totalSeconds();
    // A record without any time counts as the fastest fling, which also avoids dividing by zero.
    const double pace =
        seconds > 0 ? std::min(std::abs(offset) / seconds, kFastestFling) : kFastestFling;
    if (offset == 0 || pace < kSlowestFling) {
        stopEffect();
    } else {
        resetSpeed(pace / kAcceleration, std::copysign(pace, offset));
    }
}

}  // namespace daytrip::parkcomplex
