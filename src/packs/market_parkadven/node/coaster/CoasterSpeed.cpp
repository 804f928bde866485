// The roller coaster: starting, changing speed and stopping.

#include "host/Kit.h"
#include "packs/market_parkadven/game_init.h"
#include "packs/market_parkadven/node/coaster/LightBlock.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_seat.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kRumble{26134007};
constexpr double kListenerY = 600;
constexpr double kMinSpeed = 3;
constexpr double kMaxSpeed = 20;
constexpr double kSpeedLinesAbove = 0.9 * kMaxSpeed;
/// Below this rate the chain of lamps stands still.
constexpr double kBlocksFromRate = 0.5;
constexpr double kMinBlockSpeed = 2;
constexpr double kMaxBlockSpeed = 4;
/// Speed gained or lost in a second of a ramp.
constexpr double kReference = 4;

// Speed grows in a straight line with the rate: 0 gives 3, 0.5 gives 11.5 and 1 gives 20.
double getCarSpeed(double rate) {
    return Tool::getFormulaAB({0, kMinSpeed}, {1, kMaxSpeed}).at(rate);
}

double getBlockSpeed(double rate) {
    // The chain does not creep up from 0: at a rate of 0.5 it starts with 2, and 0.75 gives 3.
    if (rate < kBlocksFromRate) {
        return 0;
    }
    return Tool::getFormulaAB({kBlocksFromRate, kMinBlockSpeed}, {1, kMaxBlockSpeed}).at(rate);
}

}  // namespace

void S_roller_coaster::turnOn() {
    game().G_TURN_ON_FLAG_ROLLER_COASTER = true;
    _isOpen = true;
    saveState();
    closeSeatTouch();
    changeSpeed();
    run();
}

void S_roller_coaster::resumeRide() {
    closeSeatTouch();
    // The speeds are set at once, where turnOn ramps up to them, so a resumed ride goes straight
    // on at the controller's rate.
    _speed = getCarSpeed(controller().getRate());
    _blockSpeed = getBlockSpeed(controller().getRate());
    if (_blockSpeed > 0) {
        openBlockScroll();
    }
    run();
}

void S_roller_coaster::run() {
    openUpdate();
    loadEffect(kRumble, kListenerY);
    delayTurnOff();
}

void S_roller_coaster::turnOff() {
    stopDelayTurnOff();
    changeTouchTb();
    _isOpen = false;
    saveState();
    openSeatTouch();
    // The time follows from the speed to be lost: 20 takes 5 seconds to run out, 3 takes 0.75.
    resetSpeed(std::abs(_speed) / kReference, _speed);
}

void S_roller_coaster::changeSpeed() {
    const double speed = getCarSpeed(controller().getRate());
    const double blockSpeed = getBlockSpeed(controller().getRate());
    // The ramp starts from the present speed, so going from 3 to 11.5 takes 8.5 / 4, a little over
    // 2 seconds.
    changeSpeedEvent(std::abs(speed - _speed) / kReference, speed, blockSpeed, Ramp::Sine);
    // The lamps start to fade here at once, while the chain's own speed still runs down with the
    // ramp.
    blockSpeed == 0 ? closeBlockScroll() : openBlockScroll();
    delayTurnOff();
}

void S_roller_coaster::changeSpeedEvent(double totalTime, double endSpeed, double blockEndSpeed,
                                        Ramp::Kind easingFn, std::function<void()> callBack) {
    // The old ramp has to end first, because openChangeSpeedUpdate ignores a new callback while
    // one is active. The end callback of a ramp replaced in this way is not run.
    stopChangeSpeedUpdate();
    _ramp = Ramp(_speed, endSpeed, totalTime, easingFn);
    openChangeSpeedUpdate(
        [this, blockStart = _blockSpeed, blockEndSpeed, callBack](double seconds) {
            _speed = _ramp.advance(seconds);
            // The chain follows the cars' ramp from the speed it had when the ramp was set up, so
            // both reach their end values together.
            _blockSpeed = _ramp.between(blockStart, blockEndSpeed);
            showSpeedLines(_speed);
            if (_ramp.done()) {
                stopChangeSpeedUpdate();
                if (callBack) {
                    callBack();
                }
            }
        });
}

void S_roller_coaster::openChangeSpeedUpdate(std::function<void(double)> callBack) {
    // The flag keeps a single callback on the node; a second one passed in meanwhile is dropped.
    if (!std::exchange(_openChangeSpeedUpdate, true)) {
        _changeSpeedNode->onUpdate(std::move(callBack));
    }
}

void S_roller_coaster::stopChangeSpeedUpdate() {
    if (std::exchange(_openChangeSpeedUpdate, false)) {
        _changeSpeedNode->stopUpdate();
    }
}

void S_roller_coaster::showSpeedLines(double speed) {
    for (const auto& car : _carTb) {
        // The limit is 18 in either direction, so the lines appear just near top speed, and a
        // speed of 0 closes them.
        if (std::abs(speed) > kSpeedLinesAbove) {
            car->openSpeedParticle(speed > 0 ? 1 : -1);
        } else {
            car->closeSpeedParticle();
        }
    }
}

void S_roller_coaster::resetSpeed(double totalTime, double speed) {
    // touchBeganEvent reads this flag to let a finger cut the run-out short.
    _isResetSpeed = true;
    // This must come before the ramp is made, since the ramp starts from _speed. A fling brings
    // its own speed, while turnOff passes the present one.
    _speed = speed;
    openUpdate();
    changeSpeedEvent(totalTime, 0, 0, Ramp::Sine, [this] { resetSpeedOver(); });
    closeBlockScroll();
}

void S_roller_coaster::resetSpeedOver() {
    // Reached both from the end of the ramp and from a touch that interrupts it, so it relies on
    // neither having closed the update.
    closeUpdate();
    _isResetSpeed = false;
    stopEffect();
    saveState();
}

void S_roller_coaster::closeSeatTouch() {
    for (const auto& car : _carTb) {
        car->lock(true);
        car->roleStartHappy();
    }
}

void S_roller_coaster::openSeatTouch() {
    for (const auto& car : _carTb) {
        car->lock(false);
        car->roleStopHappy();
    }
}

void S_roller_coaster::openBlockScroll() {
    if (_blockScrollAct) {
        return;
    }
    for (const auto& link : _blockTb) {
        link->fadeLamp(1, 255);
    }
    _blockScrollAct = cycle({delay(0.05), fn([this] { scrollBlockColors(); })});
}

void S_roller_coaster::scrollBlockColors() {
    // Saved before the loop overwrites it, because the first lamp takes the last one's colour: 1,
    // 1, 2, 3 becomes 3, 1, 1, 2.
    int behind = _blockTb.back()->_colorIndex;
    for (const auto& link : _blockTb) {
        link->changeColor(std::exchange(behind, link->_colorIndex));
    }
}

void S_roller_coaster::closeBlockScroll() {
    if (!_blockScrollAct) {
        return;
    }
    _blockScrollAct.stop();
    for (const auto& link : _blockTb) {
        link->fadeLamp(0.7, 0);
    }
}

}  // namespace daytrip::parkadven
