/*
 * Shows fish peeking out of six holes and pays out rewards for the fishing game. A tap wobbles the
 * machine and then opens the game through the main layer. `createFishToy` takes the score, shows
 * it and pays out shortly after: first the props not yet marked in `_proptbl`, in random order,
 * then toys from `_toytbl`. Rewards are created as items of the machine and fall to the floor one
 * after another.
 */
#include "packs/market_parkwater/node/S_fishing_machine.h"

#include <algorithm>

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/Picture.h"
#include "packs/market_parkwater/node/ScoreDigits.h"

namespace daytrip::parkwater {
namespace {

constexpr int kToys[] = {85, 86, 87, 88, 89};
constexpr int kPointsEach = 10;
constexpr int kMostRewards = 5;

struct Peephole {
    Point hole;
    Point fish;
};
constexpr Peephole kPeepholes[] = {
    {{102.2, 143.1}, {101, 137.5}},   {{103.3, 169.4}, {101, 163.4}},
    {{158.5, 176.5}, {159.5, 169.5}}, {{211.6, 170.1}, {215.1, 163.4}},
    {{212.7, 143.3}, {215.2, 136.5}}, {{162.1, 134.8}, {160, 128.8}}};

constexpr double kFrontZ = 100;
constexpr double kDuckedScale = 0.1;

// Moves a lip by the given distance, holds it and moves it back, 2.5 seconds in all.
Step gape(double by) {
    return A::line({moveBy(0.25, {0, by}), delay(2), moveBy(0.25, {0, -by})});
}

// Takes 0.25 + 0.15 + 1.85 + 0.25 = 2.5 seconds, as long as `gape`, so the fish is gone when the
// lips have closed. It comes in front of the mask to show itself, and slips back behind the hole
// while it is still shrinking.
void peek(Sprite& fish) {
    fish.line({
        delay(0.25),
        fn([&fish] {
            fish.display(picturePath(fmt::format("anglingmachine/fish/{}", RD::number(1, 5))));
            fish.z(kFrontZ + 1).show();
        }),
        scaleTo(0.15, 1),
        delay(1.85),
        together({scaleTo(0.25, 1, kDuckedScale),
                  A::line({delay(0.15), fn([&fish] { fish.z(kFrontZ - 2); })})}),
        hideSelf(),
    });
}

void dropInTurn(Movable& reward, int turn) {
    reward.plan([&reward] { reward.placeFloor(); }, 0.1 * turn);
}

}  // namespace

S_fishing_machine::S_fishing_machine(const Params& params) : StaticNode(params) {
    _categoryName = TAG;
    _ignoreDetect = true;
    // Read by position from what `saveProptbl` wrote, so the flags must keep the order of
    // `kLoaders` in `loadProp`.
    for (std::size_t i = 0; i < _proptbl.size(); ++i) {
        _proptbl[i] = params["proptbl"][i].flag();
    }
}

void S_fishing_machine::loadOther() {
    contentSize({326, 370});
    standPicture(*this, "anglingmachine/5", {163, 0});
    standPicture(*this, "anglingmachine/2", {160.5, 150}, -1);
    mainLayer().lightAction(standPicture(*this, "anglingmachine/6", {159.4, -30.1}).scale(0.99));
    standPicture(*this, "anglingmachine/mask", {159.4, 114.6}, kFrontZ);
    _scorePanel = standPicture(*this, "anglingmachine/1", {163, 206});
    standPicture(*this, "anglingmachine/3", {162.5, 215.5});
    loadHoles();
    // The digits hang on `_scorePanel`, and `setScore` writes to the digits, so the panel,
    // `loadScore` and `setScore` must come in this order.
    loadScore();
    setScore();
    mainLayer()._fishingMachine = this;
}

void S_fishing_machine::loadScore() {
    _digits = make<ScoreDigits>().to(*_scorePanel).p(_scorePanel->center() - Point{0, 5});
}

void S_fishing_machine::setScore() {
    _digits->setScore(_score);
}

// Rewards that had not fallen yet when the park was left.
void S_fishing_machine::initData() {
    for (Movable* reward : heldItems()) {
        dropInTurn(*reward, 0);
    }
}

void S_fishing_machine::loadHoles() {
    for (const Peephole& place : kPeepholes) {
        Sprite& hole = centrePicture(*this, "anglingmachine/4", place.hole, kFrontZ - 1)
                           .scale(1.15)
                           .opacity(0);
        fishoutAction({
            .upperLip = centrePicture(hole, "anglingmachine/4_1", {19, 10.5}),
            .lowerLip = centrePicture(hole, "anglingmachine/4_2", {19, 3.5}),
            .fish = standPicture(*this, "anglingmachine/fish/1", place.fish, kFrontZ - 2)
                        .scaleY(kDuckedScale)
                        .hide(),
        });
    }
}

// The lower lip's line is the clock: after a random pause it starts the upper lip and the fish,
// and at its end it calls this method again. The lambdas copy `hole`, since the one passed by
// `loadHoles` is a temporary.
void S_fishing_machine::fishoutAction(const Hole& hole) {
    hole.lowerLip->line({
        delay(RD::number(1, 3) + RD::number(0, 1)),
        fn([hole] {
            hole.upperLip->line({gape(6)});
            peek(*hole.fish);
        }),
        gape(-6),
        fn([this, hole] { fishoutAction(hole); }),
    });
}

void S_fishing_machine::onTouchBegan2(const Touch&) {
    // Sets the flag and tests its old value in one step, so further taps do nothing until the
    // wobble has ended.
    if (std::exchange(_isTouch, true)) {
        return;
    }
    line({squashSteps(kTapWobble, _size), fn([this] {
              _isTouch = false;
              mainLayer().loadFishingPopup();
          })});
}

void S_fishing_machine::createFishToy(int score) {
    _score = score;
    setScore();
    // Rounds up and stops at five: 0 points give nothing, 1 to 10 give one reward, 11 gives (11 +
    // 9) / 10 = 2, and from 41 on it is five.
    const int count = std::min((score + kPointsEach - 1) / kPointsEach, kMostRewards);
    plan([this, count] { payOut(count); }, 0.2);
}

void S_fishing_machine::payOut(int count) {
    for (int i = 1; i <= count; ++i) {
        // The props are counted anew for each reward: with one prop left and three rewards due,
        // the first is the prop and the other two are toys.
        proptblNum() > 0 ? loadProp(i) : dropInTurn(loadToy(), i);
    }
}

int S_fishing_machine::proptblNum() const {
    return static_cast<int>(std::ranges::count(_proptbl, false));
}

// Needs at least one prop that is left, which `payOut` checks before the call.
void S_fishing_machine::loadProp(int i) {
    constexpr std::array kLoaders{&S_fishing_machine::loadProp1, &S_fishing_machine::loadProp2,
                                  &S_fishing_machine::loadProp3, &S_fishing_machine::loadProp4};
    std::vector<std::size_t> left;
    for (std::size_t prop = 0; prop < _proptbl.size(); ++prop) {
        if (!_proptbl[prop]) {
            left.push_back(prop);
        }
    }
    const std::size_t chosen = T::random(left);
    dropInTurn((this->*kLoaders[chosen])(), i);
    // Marked in the step that makes it, so that one save holds both or neither.
    _proptbl[chosen] = true;
    saveProptbl();
}

Movable& S_fishing_machine::loadProp1() {
    return loadReward("D_ball", {{"tag", 1}, {"imgPath", "parkwater/dynamic/ball/3.png"}});
}

Movable& S_fishing_machine::loadProp2() {
    return loadReward("D_swimmingring", {{"tag", 1}});
}

Movable& S_fishing_machine::loadProp3() {
    return loadReward("D_swimmingring", {{"tag", 2}});
}

Movable& S_fishing_machine::loadProp4() {
    return loadReward("D_toy", {{"tag", 79}});
}

// Draws without putting back, so all five toys come once before one comes again. The list is not
// saved, so a newly made machine begins a new round.
Movable& S_fishing_machine::loadToy() {
    if (_toytbl.empty()) {
        _toytbl.assign(std::begin(kToys), std::end(kToys));
    }
    const int tag = T::random(_toytbl);
    T::removeOrder(_toytbl, tag);
    return loadReward("D_toy", {{"tag", tag}});
}

Movable& S_fishing_machine::loadReward(std::string_view type, Params params) {
    // Scatters the rewards around the middle: with a width of 326, x lies from 63 to 263 and y
    // from 70 to 130.
    params.set("position", Point{cw() / 2 + RD::number(-100, 100), 100 + RD::number(-30, 30)});
    return MivoTool::loadDynamic(type, params, *this);
}

void S_fishing_machine::saveProptbl() {
    saveParam("proptbl", Value::List(_proptbl.begin(), _proptbl.end()));
}

void S_fishing_machine::onExitTransitionStart() {
    saveProptbl();
}

}  // namespace daytrip::parkwater
