/*
 * Turns a finger's push on a joystick into the look of the stick and a steady drive for the
 * miniature coaster. A touch starts a timer, and each move stores the push, cut to a set length,
 * and redraws the stick. Each tick then brings the view nearer to the car and pushes the car by
 * the stored amount, so it keeps going while the finger rests. Release stops the timer first, then
 * sends the stick and the view home.
 */
#include "packs/market_parkadven/node/coaster/S_game_machine_rocker.h"

#include "host/Kit.h"
#include "packs/market_parkadven/layer/MainLayer.h"
#include "packs/market_parkadven/node/coaster/S_game_machine.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_seat.h"

namespace daytrip::parkadven {
namespace {

constexpr SoundId kWorkSound{26119024};
constexpr double kWorkSoundSeconds = 0.4333;
constexpr Point kBallRest{19, 10};
constexpr double kSwell = 0.1;
constexpr double kBallTravel = 5;
constexpr double kHighestBallY = 12;
constexpr double kLimitRot = 30;
/// A longer push counts as this one.
constexpr double kRadius = 100;
constexpr double kSpringSeconds = 0.2;

constexpr double kTickSeconds = 0.02;
constexpr double kFullDrive = 15;
constexpr double kCloseUpScale = 0.25;
// Twenty ticks of 0.02 seconds take the scale from rest to close-up, about 0.4 seconds in all.
constexpr double kZoomPerTick = (kCloseUpScale - S_game_machine::kRestScale) / 20;
constexpr double kZoomOutSeconds = 0.4;
constexpr Point kScreenMiddle{70, 40};
/// The share of the way to the car that the view covers in a tick.
constexpr double kFollow = 0.28;

Point limitDis(Point offset) {
    // The divisor is at least 100: a push of 300 shrinks to 100, one of 50 stays as it is, and a
    // zero push divides by 100, not by 0.
    return offset * (kRadius / std::max(offset.length(), kRadius));
}

}  // namespace

S_game_machine_rocker::S_game_machine_rocker(const Params& params) : StaticNode(params) {
    _categoryName = "s_game_machine_rocker";
    _ignoreDetect = true;
}

void S_game_machine_rocker::loadOther() {
    contentSize({38, 50});
    _shaft =
        D::img("parkadven/static/gamemachine/rocker/2.png").to(*this, 1).anchor(kFoot).p(19, 0);
    _ball = D::img("parkadven/static/gamemachine/rocker/1.png")
                .to(*this, 10)
                .anchor(kFoot)
                .p(kBallRest);
}

void S_game_machine_rocker::onTouchBegan2(const Touch&) {
    _canTouch = false;
    _isTouch = true;
    openFocusTimer();
    // With no side set, the first move counts as a change of side and starts the sound.
    _dir = 0;
}

void S_game_machine_rocker::onTouchMoved2(const Touch& touch) {
    if (!_isTouch) {
        return;
    }
    rotateRocker(touch.point - touch.start);
    _offset = limitDis(touch.point - touch.start);
    const double value = getRockerValue(touch.point, touch.start);
    shaftChange(value);
    ballChange(value);
    ballChangeY(value);
}

void S_game_machine_rocker::onTouchEnded2(const Touch&) {
    if (!std::exchange(_isTouch, false)) {
        return;
    }
    closeFocusTimer();
    _offset.reset();
    revocerRocker();
    // Two ways home at once would add up and overshoot.
    _zoomOutAct.stop();
    _zoomOutAct = mainLayer()._rollerCoasterGame->runAction(
        together({moveTo(kZoomOutSeconds, mainLayer()._gameMachine->_tvShowPos),
                  scaleTo(kZoomOutSeconds, S_game_machine::kRestScale)}));
}

void S_game_machine_rocker::rotateRocker(Point offset) {
    // A finger 80 to the side tilts the stick by 20 degrees; from 120 on it stays at 30.
    const double tilt = Tool::limit(offset.x / 4, -kLimitRot, kLimitRot);
    rotate(tilt);
    if (_dir == 0 || _dir * tilt < 0) {
        _dir = tilt > 0 ? 1 : -1;
        stopPlayWorkSnd();
        playWorkSnd();
    }
}

double S_game_machine_rocker::getRockerValue(Point ePos, Point sPos) {
    return -limitDis(ePos - sPos).y / kRadius;
}

void S_game_machine_rocker::shaftChange(double value) {
    _shaft->scaleX(1 + kSwell * value);
}

void S_game_machine_rocker::ballChange(double value) {
    _ball->scale(1 + kSwell * value);
}

void S_game_machine_rocker::ballChangeY(double value) {
    // A full pull lowers the ball from 10 to 5. A push away raises it to 12 at a value of -0.4;
    // beyond that it keeps its last height.
    if (const double y = kBallRest.y - kBallTravel * value; y <= kHighestBallY) {
        _ball->py(y);
    }
}

void S_game_machine_rocker::revocerRocker() {
    // Touches come back only when the stick is upright again; ball and shaft take the same 0.2
    // seconds.
    line({rotateTo(kSpringSeconds, 0), fn([this] { _canTouch = true; })});
    _ball->runAction(together({moveTo(kSpringSeconds, kBallRest), scaleTo(kSpringSeconds, 1)}));
    _shaft->runAction(scaleTo(kSpringSeconds, 1));
}

void S_game_machine_rocker::openFocusTimer() {
    if (_focusTimer) {
        return;
    }
    mainLayer()._rollerCoasterGame->_isControl = true;
    _focusTimer = cycle({delay(kTickSeconds), fn([this] { moveFocus(); })});
}

void S_game_machine_rocker::closeFocusTimer() {
    _focusTimer.stop();
    mainLayer()._rollerCoasterGame->_isControl = false;
}

void S_game_machine_rocker::moveFocus() {
    if (!_offset) {
        return;
    }
    S_roller_coaster& miniature = *mainLayer()._rollerCoasterGame;
    const Node& car = *miniature._carTb.front();
    const double zoom = std::min(miniature.scale() + kZoomPerTick, kCloseUpScale);
    const Point fromCar = miniature.worldpoint() - car.convertToWorldSpace(car.center());
    // The gap between car and miniature grows with the zoom, so it is scaled before aiming. With
    // the miniature at x 50, the car 20 to its right and a zoom ratio of 1.1, the goal is 70 - 22
    // = 48; the way is -2 and this tick covers -0.56 of it.
    const Point way = kScreenMiddle - miniature.point() + fromCar * (zoom / miniature.scale());
    miniature.p(miniature.point() + way * kFollow).scale(zoom);

    miniature.stopAutoMove();
    // A full push of 100 becomes a drag of 15 in each tick, a half push one of 7.5.
    miniature.touchMoveEvent(*_offset * (kFullDrive / kRadius));
}

void S_game_machine_rocker::playWorkSnd() {
    if (_workSound) {
        return;
    }
    _workSound = soundEffect::playEffectsfx(kWorkSound);
    _workSoundTimer = plan([this] { _workSound.reset(); },
                           soundEffect::soundDuration(kWorkSound, kWorkSoundSeconds));
}

void S_game_machine_rocker::stopPlayWorkSnd() {
    // The timer must stop first, or it would later clear the handle of the next sound.
    _workSoundTimer.stop();
    if (const auto playing = std::exchange(_workSound, std::nullopt)) {
        sound::stop(*playing);
    }
}

}  // namespace daytrip::parkadven
