/*
 * Turns a ring of five hanging chairs, either under power or from a finger's fling. Two updates
 * work side by side: the ride's own adds _speed to the ring's angle, while the one on
 * _changeSpeedNode ramps _speed and _tiltAngle together. Turning on ramps them to values taken
 * from the controller's rate; turning off and flinging both pass through resetSpeed, which ramps
 * to zero and then ends the turning. _isOpen separates powered running from handling by touch, and
 * is saved with the angle. The chairs and lamps are built in onRender, before initData can resume
 * a running ride.
 */
#include "packs/market_parkadven/node/planet/S_rotating_planet.h"

#include "host/Kit.h"
#include "host/base/S_baseFeather.h"
#include "packs/market_parkadven/game_init.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/S_base_ctr.h"
#include "packs/market_parkadven/node/planet/PlanetLamp.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet_rope.h"
#include "packs/market_parkadven/node/planet/S_rotating_planet_seat.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kRumble{26134007};
constexpr int kChairCount = 5;
constexpr double kFirstChairAngle = -17;
// The step counts per update and not per second: a speed of 20 turns the ring 2 degrees each time.
constexpr double kDegreesPerSpeed = 0.1;
constexpr double kMinSpeed = 5;
constexpr double kMaxSpeed = 20;
constexpr double kSpeedLinesAbove = 0.9 * kMaxSpeed;
/// Speed gained or lost in a second of a ramp.
constexpr double kReference = 4;

constexpr double kSlowestFling = 90;
constexpr double kFastestFling = 1000;

/// Years of turning; a damaged angle far beyond it would swallow the steps between the chairs.
constexpr double kMostDegrees = 1e11;
constexpr int kChaseRounds = 5;
constexpr Point kUpperLamps[] = {
    {365.61, 527.4}, {403.04, 515.5}, {449.72, 511.56}, {498.96, 517.07}, {535.36, 527.48}};
constexpr Point kLowerLamps[] = {
    {327.75, 55.94}, {375.31, 34.86}, {450.38, 25.92}, {521.44, 33.1}, {569.21, 59.56}};

Sprite& part(int number) {
    return D::img(fmt::format("parkadven/static/rotatingplanet/{}.png", number));
}

// A rate of 0 gives 5, a half gives 12.5 and 1 gives 20.
double speedAt(double rate) {
    return std::lerp(kMinSpeed, kMaxSpeed, rate);
}

void lightEffect(const Bulbs& lamps) {
    // The callback keeps its own copy of the list, since it runs after this function has returned.
    PlanetLamp::chase(lamps, kChaseRounds, [lamps] { Tool::lightTwinkEffect(lamps, true); });
}

}  // namespace

S_rotating_planet::S_rotating_planet(const Params& params)
    : PoweredRide(params),
      _center(params["center"].point({450, 720})),
      _longA(params["longA"].numberIn(1, 2000, 280)),
      _shortB(params["shortB"].numberIn(1, 2000, 20)),
      _scaleStart(params["scaleStart"].numberIn(0.1, 10, 1)),
      _scaleEnd(params["scaleEnd"].numberIn(0.1, 10, 0.7)),
      _initAngle(params["initAngle"].numberIn(-kMostDegrees, kMostDegrees, 0)),
      _angleStep(params["angleStep"].number(360.0 / kChairCount)) {
    _categoryName = "s_rotating_planet";
    _ignoreTouch = true;
    _isOpen = params["isOpen"].flag(true);
}

void S_rotating_planet::loadOther() {
    contentSize({900, 698});
    part(1).to(*this, 100).anchor(kFoot).p(450, 0);
    MivoTool::childToMainLayerBg(part(2).to(*this).anchor(kFoot), *this, {454, -120}, _size, -9999);
    MivoTool::childToMainLayerBg(part(3).to(*this), *this, {450, 690}, _size, -999);
    MivoTool::childToMainLayerBg(part(4).to(*this), *this, {450.5, 713}, _size, 9999);
    // An empty node that carries the speed ramp, leaving the ride's own update free for the
    // turning.
    _changeSpeedNode = U::loadNode().to(*this);
}

void S_rotating_planet::onRender() {
    PoweredRide::onRender();
    // The given centre is in the ride's own space, but the ropes hang in the root. It is converted
    // once, before the ropes are built.
    _center = MivoTool::rootNode().convertToNodeSpace(convertToWorldSpace(_center));
    _lightUpTb = loadLightRing(1, kUpperLamps);
    _lightDownTb = loadLightRing(2, kLowerLamps);
    loadChairTab();
    changeStateOfChair(0);
    mainLayer()._rotetingPlanet = this;
}

Bulbs S_rotating_planet::loadLightRing(int id, std::span<const Point> places) {
    Bulbs ring;
    for (const Point place : places) {
        // The pillar picture lies at depth 100, so the first and last lamps of a ring go behind it
        // and the others in front.
        const bool behindPillar = place == places.front() || place == places.back();
        ring.emplace_back(make<PlanetLamp>(id));
        ring.back()->to(*this, behindPillar ? 99 : 101).p(place);
    }
    return ring;
}

// The ropes hang in the world root, so that they pass behind the pillar and in front of it.
void S_rotating_planet::loadChairTab() {
    // The chairs stand 72 degrees apart by default. With a saved angle of 0 they get -17, -89,
    // -161, -233 and -305.
    for (int i = 0; i < kChairCount; ++i) {
        const Params params{{"position", Point{0, 0}},
                            {"z", 90},
                            {"index", i + 1},
                            {"angle", _initAngle + kFirstChairAngle - i * _angleStep}};
        _chairTab.emplace_back(
            MivoTool::build<S_rotating_planet_rope>(MivoTool::rootNode(), params, *this));
    }
    if (_isOpen) {
        closeSeatTouch();
    }
    MivoTool::build<S_baseFeather>(*_chairTab.front(), {{"position", Point{80, 110}}, {"tag", 2}});
}

void S_rotating_planet::initData() {
    changeTouchTb();
    if (_isOpen) {
        openAllLight();
        // A ride saved as running resumes at full value without a ramp: at a rate of a half, speed
        // 12.5 and tilt 15.
        _speed = speedAt(controller().getRate());
        _tiltAngle = kMaxTiltAngle * controller().getRate();
        openUpdate();
        loadEffect(kRumble);
        delayTurnOff();
    }
}

void S_rotating_planet::changeTouchTb() {
    childInsertTouchTab(*this);
    for (const Ref<S_rotating_planet_rope>& rope : _chairTab) {
        childInsertTouchTab(*rope);
        childInsertTouchTab(*rope->_board);
    }
}

daytrip::S_base_ctr& S_rotating_planet::controller() const {
    // The controller must be registered with the main layer before the rate is read, as the
    // pointer is followed unchecked.
    return *mainLayer()._rotetingPlanetCtr;
}

void S_rotating_planet::turnOn() {
    game().G_TURN_ON_FLAG_ROTATING_PLANET = true;
    _isOpen = true;
    // The ramp that follows leads to running speed, so a halt in progress no longer counts as one.
    _isResetSpeed = false;
    saveState();
    closeSeatTouch();
    changeSpeed();
    openUpdate();
    openAllLight();
    loadEffect(kRumble);
    delayTurnOff();
}

void S_rotating_planet::turnOff() {
    // The time grows with the speed, so the slowing is equally steep from any start: 20 takes 5
    // seconds and 5 takes 1.25.
    turnOff(std::abs(_speed) / kReference);
}

void S_rotating_planet::turnOff(double totalTime) {
    stopDelayTurnOff();
    // Must be false before seats are opened to touch, because drags and releases are ignored while
    // it is set.
    _isOpen = false;
    saveState();
    openSeatTouch();
    resetSpeed(totalTime, _speed);
    closeAllLight();
}

void S_rotating_planet::changeSpeed() {
    const double speed = speedAt(controller().getRate());
    // Only the difference counts: going from 5 to 20 takes 15 / 4 = 3.75 seconds, and the tilt
    // arrives at the same moment.
    changeSpeedEvent(std::abs(speed - _speed) / kReference, speed,
                     kMaxTiltAngle * controller().getRate());
}

void S_rotating_planet::changeStateOfChair(double degrees) {
    // The running total is kept beside the ropes' own angles, so that a rebuilt ring can start
    // where this one stands.
    _initAngle += degrees;
    for (const auto& rope : _chairTab) {
        rope->changeAngle(degrees);
    }
}

void S_rotating_planet::openUpdate() {
    onUpdate([this](double) { changeStateOfChair(kDegreesPerSpeed * _speed); });
}

void S_rotating_planet::changeSpeedEvent(double totalTime, double endSpeed, double endTilt,
                                         std::function<void()> callBack) {
    _ramp = Ramp(_speed, endSpeed, totalTime);
    openChangeSpeedUpdate(endTilt, std::move(callBack));
}

void S_rotating_planet::openChangeSpeedUpdate(double endTilt, std::function<void()> callBack) {
    // The starting tilt is captured once; reading the changing member at each step would bend the
    // path between the two ends.
    _changeSpeedNode->onUpdate([this, startTilt = _tiltAngle, endTilt, callBack](double seconds) {
        _speed = _ramp.advance(seconds);
        _tiltAngle = _ramp.between(startTilt, endTilt);
        showSpeedLines();
        if (_ramp.done()) {
            stopChangeSpeedUpdate();
            if (callBack) {
                callBack();
            }
        }
    });
}

void S_rotating_planet::showSpeedLines() {
    for (const auto& rope : _chairTab) {
        // The limit is 18, and the sign of the speed picks the direction of the lines. A strong
        // fling can pass it too.
        if (std::abs(_speed) > kSpeedLinesAbove) {
            rope->_board->openSpeedParticle(_speed > 0 ? 1 : -1);
        } else {
            rope->_board->closeSpeedParticle();
        }
    }
}

// Keeps the ring turning while the ramp brings speed and tilt to zero. A shutdown hands in the
// current speed, a fling the speed of the finger.
void S_rotating_planet::resetSpeed(double totalTime, double speed) {
    _isResetSpeed = true;
    _speed = speed;
    openUpdate();
    changeSpeedEvent(totalTime, 0, 0, [this] { resetSpeedOver(); });
}

void S_rotating_planet::resetSpeedOver() {
    closeUpdate();
    // Zero degrees turns nothing, but gives each rope one more changeAngle call after speed and
    // tilt have stopped changing.
    changeStateOfChair(0);
    _isResetSpeed = false;
    stopEffect();
    saveState();
}

void S_rotating_planet::touchBeganEvent() {
    // The ring stops at once, but the tilt stays as it is; touchEndEvent deals with what is left
    // of it.
    _speed = 0;
    showSpeedLines();
    closeAllLight();
    changeTouchTb();
    _dragRecord.clear();
    // A finger that catches a slowing ring ends the ramp early and runs the same closing steps as
    // a full halt.
    if (_isResetSpeed) {
        stopChangeSpeedUpdate();
        resetSpeedOver();
    }
}

// Another finger may start the ride while one still holds a seat; that one is then ignored.
void S_rotating_planet::touchMoveEvent(double offset, double duration) {
    if (_isOpen) {
        return;
    }
    _dragRecord.add(duration, offset);
    changeStateOfChair(offset);
}

void S_rotating_planet::touchEndEvent() {
    if (_isOpen) {
        return;
    }
    saveState();
    const double degrees = _dragRecord.totalOffset();
    // The lower bound on the time avoids a division by zero when nothing was recorded.
    const double perSecond = degrees / std::max(_dragRecord.totalSeconds(), kStepSeconds);
    if (std::abs(perSecond) >= kSlowestFling) {
        // A drag of 45 degrees in 0.25 seconds makes 180 a second, which gives speed 6 and a halt
        // after 0.6 seconds. The cap of 1000 limits the speed to about 33 and the run to about 3.3
        // seconds.
        const double speed = Tool::limit(perSecond, -kFastestFling, kFastestFling) / 30;
        resetSpeed(std::abs(speed) / 10, speed);
    } else if (_tiltAngle != 0) {
        // Too slow for a fling, but the chairs still hang outward, so they are let down. From 30
        // degrees this takes 1.875 seconds if the ring was not turned by the drag, and 1.5 if it
        // was.
        turnOff(std::abs(_tiltAngle) / ((degrees == 0 ? 4 : 5) * kReference));
    }
}

void S_rotating_planet::openSeatTouch() {
    for (const auto& rope : _chairTab) {
        rope->_board->_ignoreTouch = false;
        rope->_board->roleStopHappy();
    }
}

void S_rotating_planet::closeSeatTouch() {
    // Seats refuse touches while the ride has power, and their riders start their happy state;
    // openSeatTouch reverses both.
    for (const auto& rope : _chairTab) {
        rope->_board->_ignoreTouch = true;
        rope->_board->roleStartHappy();
    }
}

void S_rotating_planet::openAllLight() {
    lightEffect(_lightUpTb);
    lightEffect(_lightDownTb);
    for (const auto& rope : _chairTab) {
        rope->_board->openLight();
    }
}

void S_rotating_planet::closeAllLight() {
    PlanetLamp::closeAll(_lightUpTb);
    PlanetLamp::closeAll(_lightDownTb);
    // The seats hold lamps of their own, which are put out along with the two rings.
    for (const auto& rope : _chairTab) {
        rope->_board->closeLight();
    }
}

// What is let go over the pillar falls in front of it.
bool S_rotating_planet::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Point pos = dropPoint(box);
    const bool onRide = pos.x > -50 && pos.x < cw() && pos.y > 0;
    // Half the width is added on both sides, so any overlap with the span from 310 to 595 counts.
    // A box 40 wide is taken with its drop point between 290 and 615.
    if (!onRide || pos.x <= 310 - box.width / 2 || pos.x >= 595 + box.width / 2) {
        return false;
    }
    placeFloor(node);
    return true;
}

void S_rotating_planet::saveState() {
    // The angle includes every turn made so far, by power or by hand.
    saveParam("initAngle", _initAngle);
    saveParam("isOpen", _isOpen);
}

void S_rotating_planet::onExitTransitionStart() {
    PoweredRide::onExitTransitionStart();
    saveState();
}

}  // namespace daytrip::parkadven
