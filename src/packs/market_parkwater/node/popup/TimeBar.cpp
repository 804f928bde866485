/*
 * Counts the remaining seconds down on a shrinking bar, with a clock that rides at the bar's end.
 * Once openScheduleUpdate has run, each tick goes to countTime, which takes off a step or, when
 * the time is used up, rings and ends the game through the popup. The turntable holds the count
 * with pause and adds time through setTime, which keeps _time, bar and clock in step.
 */
#include "packs/market_parkwater/node/popup/TimeBar.h"

#include "engine/action/Action.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/popup/FishingPopup.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kAlarm{26110052};
constexpr double kWarningSeconds = 5;
constexpr double kRingSeconds = 3;

Step hop(double angle) {
    return together({jumpBy(0.3, {0, 0}, 5), rotateTo(0.3, angle)});
}

}  // namespace

void TimeBar::onRender() {
    display(picturePath("popup/time/frame"));
    _bar = make<ProgressBar>(picturePath("popup/time/time")).to(*this).p(center() - Point{1.8, 0});
    _clock = centrePicture(*this, "popup/time/clock", {cw() / 2, ch()}).anchor(0.55, 0.2);
}

void TimeBar::openScheduleUpdate() {
    clockAction();
    onUpdate([this](double) { countTime(); }, 1);
}

void TimeBar::clockAction() {
    _clock->stopAllActions().cycle({hop(-3), hop(3)});
}

void TimeBar::pause() {
    _isGamePause = true;
    _clock->stopAllActions();
}

void TimeBar::resume() {
    _isGamePause = false;
    clockAction();
}

void TimeBar::setTime(double seconds) {
    _time = seconds;
    // With 45 of 60 seconds left the share is 0.75: the bar shows 75 percent and the clock stands
    // three quarters up it.
    const double share = _time / _totalTime;
    _bar->setPercentage(100 * share);
    _clock->p(cw() / 2, _bar->ch() * share);
}

void TimeBar::countTime() {
    if (_time <= kTimeTolerance) {
        // Ticks go on until ring stops them, so the exchange lets the alarm start once only.
        if (!std::exchange(_isGameOver, true)) {
            ring();
        }
    } else if (!_isGamePause) {
        if (_time <= kWarningSeconds + kTimeTolerance) {
            _main.loadRed();
        }
        setTime(_time - kStepSeconds);
    }
}

void TimeBar::ring() {
    soundEffect::playEffectsfx(kAlarm);
    line({delay(kRingSeconds), fn([this] {
              stopUpdate();
              _clock->stopAllActions();
              _main.quit();
          })});
}

}  // namespace daytrip::parkwater
