/*
 * Builds a card's picture path from its team and number of dots, and on a tap moves to the next
 * number, saves it and redraws.
 */
#include "packs/market_seaside/node/S_scoreboard.h"

#include "host/Kit.h"

namespace daytrip::seaside {
namespace {
constexpr int kMostDots = 6;
constexpr Squash kFlip{{1, 0.2}, {1, 1.1}};
}  // namespace

S_scoreboard::S_scoreboard(const Params& params)
    : StaticNode(params), _nowIndex(params["nowIndex"].integerIn(1, kMostDots, 1)) {
    _categoryName = "s_scoreboard";
    _imgName = picture();
    _anchor = {0.5, 0.5};
    _ignoreDetect = true;
}

std::string S_scoreboard::picture() const {
    // Any _tag other than 2 uses the pictures of card 1.
    return fmt::format("seaside/static/scoreboard/card/{}_{}.png", _tag == 2 ? 2 : 1, _nowIndex);
}

void S_scoreboard::onTouchBegan2(const Touch&) {
    if (tapSquash(kFlip, sfx::kTap)) {
        // Runs 1 to 6 and round again: 5 gives 6, and 6 gives 6 % 6 + 1 = 1.
        _nowIndex = _nowIndex % kMostDots + 1;
        saveParam("nowIndex", _nowIndex);
        display(picture());
    }
}

}  // namespace daytrip::seaside
