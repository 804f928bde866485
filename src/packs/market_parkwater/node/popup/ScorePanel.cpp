/*
 * Keeps the score and shows it as digits on a panel; each addition redraws them with a sound, and
 * the pop-up reads the same number when it quits.
 */
#include "packs/market_parkwater/node/popup/ScorePanel.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr SoundId kPointSound{26110015};

}  // namespace

void ScorePanel::onRender() {
    display(picturePath("popup/score/panel"));
    // The digits must exist before setScore writes the starting score to them.
    loadDisplay();
    setScore();
}

void ScorePanel::loadDisplay() {
    _digits = make<ScoreDigits>().to(*this).p(center() - Point{0, 12});
}

void ScorePanel::setScore() {
    _digits->setScore(_score);
}

void ScorePanel::add(int num) {
    _score += num;
    setScore();
    soundEffect::playEffectsfx(kPointSound);
}

}  // namespace daytrip::parkwater
