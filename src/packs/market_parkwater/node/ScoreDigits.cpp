/*
 * Shows a score with three sprites that are made once and then only change their picture, place
 * and visibility.
 */
#include "packs/market_parkwater/node/ScoreDigits.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

constexpr int kHighestShown = 999;
/// By the number of digits shown, units first.
constexpr double kDigitX[3][3] = {{0}, {20, -20}, {30, 0, -30}};

}  // namespace

ScoreDigits::ScoreDigits() {
    for (Ref<Sprite>& digit : _num) {
        digit = make<Sprite>().to(*this);
    }
}

void ScoreDigits::setScore(int score) {
    if (score > kHighestShown) {
        return;
    }
    // For 47 two digits are shown: the 7 at x 20 and the 4 at -20, while the third sprite is
    // hidden. A negative score shows a single 0.
    const int shown = score < 10 ? 1 : score < 100 ? 2 : 3;
    int rest = std::max(score, 0);
    for (int i = 0; const Ref<Sprite>& digit : _num) {
        digit->display(picturePath(fmt::format("popup/score/{}", rest % 10)));
        digit->px(kDigitX[shown - 1][i]).visible(i < shown);
        rest /= 10;
        ++i;
    }
}

}  // namespace daytrip::parkwater
