/*
 * Plays the fishing game from the tap on the machine to the reward on the floor. A test opens the
 * popup, grabs the rod and then steers one simulated finger in small steps, so that the hook
 * follows a fish and carries it to the barrel. The finger's position is kept in the fixture, which
 * is why open(), grabRod() and the steering helpers have to run in that order. Other tests set the
 * clock or call the reward code directly to reach states that play would reach slowly.
 */
#include <set>

#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "packs/market_parkwater/node/S_fishing_machine.h"
#include "packs/market_parkwater/node/popup/Barrel.h"
#include "packs/market_parkwater/node/popup/Fish.h"
#include "packs/market_parkwater/node/popup/FishHook.h"
#include "packs/market_parkwater/node/popup/FishingRod.h"
#include "packs/market_parkwater/node/popup/ScorePanel.h"
#include "packs/market_parkwater/node/popup/TimeBar.h"
#include "support/PlayTest.h"

namespace daytrip::parkwater {
namespace {

using ::testing::Contains;

class Fishing : public PlayTest {
protected:
    // The screen size is a parameter so that the derived fixture can run the same helpers on other
    // widths.
    explicit Fishing(Size screen = {1280, 720}) : PlayTest("parkwater", {}, {.screen = screen}) {}

    // Valid only while the game is open, for the layer's popup is empty again after the game has
    // closed.
    static FishingPopup& popup() { return *mainLayer()._popup; }
    static FishingRod& rod() { return *popup()._fishingRod; }

    void open() {
        game.tap(item<S_fishing_machine>());
        game.wait(0.8);
    }

    void grabRod() {
        // Starts the stored finger exactly on the rod; steer() works out its steps from here.
        _finger = rod().worldpoint();
        game.down(_finger);
    }

    /// Moves the finger towards a point for one step, as fast as a hand would.
    void steer(Point goal) {
        const Point way = goal - _finger;
        // Moves at most 20 units a step. With 100 to go the factor is 0.2, giving 20 units; with 5
        // to go 20 / 5 is capped at 1 and the finger lands on the goal. The inner max keeps a
        // distance of 0 from dividing by zero.
        _finger += way * std::min(1.0, 20 / std::max(way.length(), 1.0));
        game.move(_finger);
        game.wait(kStepSeconds);
    }

    /// Follows a fish with the hook for a step.
    void trail(const Fish& fish) { steer(fish.getMouthPositions() + Point{127, -65}); }

    // Needs at least one fish on the turntable. The table turns, so a later call may return
    // another fish; callers keep the one they got.
    static Fish& lowestFish() {
        return **std::ranges::min_element(popup()._turnTableFishes, {},
                                          [](const Ref<Fish>& fish) { return fish->worldy(); });
    }

    // Chases one fish until the rod holds a catch, then heads for a point over the barrel until
    // the rod is empty again. Both loops have a step limit, so a missed fish ends in a failed
    // assertion instead of a hang. Such a failure only leaves this function, hence the
    // ASSERT_NO_FATAL_FAILURE around calls in loops. The finger stays down afterwards.
    void landOneFish() {
        const Fish& fish = lowestFish();
        for (int step = 0; step < 900 && !rod()._fish; ++step) {
            trail(fish);
        }
        ASSERT_TRUE(rod()._fish);
        for (int step = 0; step < 120 && rod()._fish; ++step) {
            steer(popup()._barrel->point() + Point{40, 120});
        }
        ASSERT_FALSE(rod()._fish);
    }

    void waitForTheEnd() {
        for (int second = 0; second < 90 && mainLayer()._popup; ++second) {
            game.wait(1);
        }
        // Leaves time after the popup has closed for the reward to reach the floor.
        game.wait(1.5);
    }

    /// What the machine has paid out so far, as type and tag.
    std::multiset<std::string> rewards() const {
        std::multiset<std::string> found;
        for (Node* node : game.nodes()) {
            if (auto* item = node->as<DynamicNode>();
                item && item->_myInfo->origin.empty() && !item->isCategory("d_clothes")) {
                found.insert(fmt::format("{} {}", item->_myInfo->node, item->_tag));
            }
        }
        return found;
    }

    Point _finger;
};

TEST_F(Fishing, WholeGameFromTheTapToTheRewardOnTheFloor) {
    open();
    grabRod();
    for (int i = 0; i < 6; ++i) {
        ASSERT_NO_FATAL_FAILURE(landOneFish());
    }
    game.up(_finger);
    game.wait(0.6);
    // The clock stands still while the six fish are scored. Then 20 s are added, but not beyond a
    // full clock: 30 s left would become 50, while 45 would stop near 59.5.
    const double left = popup()._timeBar->_time;
    game.wait(2.5);
    EXPECT_EQ(popup()._timeBar->_time, left);
    EXPECT_EQ(popup()._scorePanel->_score, 6);
    EXPECT_EQ(popup()._turnTableFishes.size(), 6);
    const Fish& fish = lowestFish();
    const Node& turntable = *fish.getParent()->getParent();
    const double angle = turntable.rotate();
    game.wait(1);
    EXPECT_NEAR(turntable.rotate() - angle, 20, 0.01);
    EXPECT_NEAR(popup()._timeBar->_time, std::min(left + 20, 59.5), 1);

    waitForTheEnd();
    EXPECT_THAT(game.played(), Contains(26110052).Times(1));
    EXPECT_EQ(sprites("popup/score/6", &item<S_fishing_machine>()).size(), 1);
    ASSERT_EQ(rewards().size(), 1);
    EXPECT_TRUE(item<S_fishing_machine>().heldItems().empty());
    open();
    EXPECT_EQ(popup()._scorePanel->_score, 0);
}

TEST_F(Fishing, LettingGoCatchesOnlyAnOpenMouth) {
    open();
    for (const bool gaping : {false, true}) {
        grabRod();
        // For a shut mouth the inner loop first waits for it to open and then to shut, and the
        // other way round for an open one. Letting go thus comes early in the wanted phase, which
        // has to outlast the 45 steps of the approach.
        const Fish& fish = lowestFish();
        // Holds the hook off the fish until its mouth has just shut, or just opened.
        for (const bool waitedFor : {!gaping, gaping}) {
            while (fish._isOpenMouth != waitedFor) {
                steer(fish.getParent()->getParent()->worldpoint() + Point{127, -65});
            }
        }
        for (int step = 0; step < 45; ++step) {
            trail(fish);
        }
        ASSERT_FALSE(rod()._fish);
        game.up(_finger);
        EXPECT_EQ(rod()._fish == &fish, gaping);
    }
}

TEST_F(Fishing, TimeBonusEndsTheWarning) {
    open();
    grabRod();
    for (int i = 0; i < 6; ++i) {
        ASSERT_NO_FATAL_FAILURE(landOneFish());
    }
    game.up(_finger);
    popup()._timeBar->setTime(3);
    game.wait(0.2);
    EXPECT_EQ(sprites("popup/red").size(), 1);
    game.wait(3.8);
    EXPECT_TRUE(sprites("popup/red").empty());
    // 3 s plus the bonus of 20 makes 23, so the clock has run for only about 0.7 of the 4 s
    // waited.
    EXPECT_NEAR(popup()._timeBar->_time, 22.3, 0.2);
}

TEST_F(Fishing, UntouchedGameLastsAMinuteAndPaysNothing) {
    open();
    // Including the 0.8 s in open(), the game is still on after 60.3 s and over after 61.3 s.
    game.wait(59.5);
    EXPECT_FALSE(popup()._timeBar->_isGameOver);
    game.wait(1);
    grabRod();
    EXPECT_FALSE(rod()._isOnTouch);
    game.up(_finger);
    game.wait(3);
    EXPECT_FALSE(mainLayer()._popup);
    EXPECT_FALSE(mainLayer()._noTouch);
    EXPECT_TRUE(rewards().empty());
}

TEST_F(Fishing, EachPropIsGivenOnceEvenIfTheParkIsLeftAsItDrops) {
    item<S_fishing_machine>().createFishToy(25);
    // Restarts while the rewards are still dropping; all three must be there afterwards, and none
    // left in the machine.
    game.wait(0.25);
    restart();
    EXPECT_EQ(rewards().size(), 3);
    EXPECT_TRUE(item<S_fishing_machine>().heldItems().empty());

    item<S_fishing_machine>().createFishToy(1000);
    game.wait(2);
    // The three zeros of the score 1000.
    EXPECT_EQ(sprites("popup/score/0", &item<S_fishing_machine>()).size(), 3);
    item<S_fishing_machine>().createFishToy(10);
    game.wait(2);
    // The set is sorted and keeps duplicates, so a prop given twice by the three calls would show
    // up as an extra element.
    EXPECT_THAT(rewards(), ::testing::ElementsAre("D_ball 1", "D_swimmingring 1",
                                                  "D_swimmingring 2", "D_toy 79", "D_toy 85",
                                                  "D_toy 86", "D_toy 87", "D_toy 88", "D_toy 89"));
}

class FishingOnScreen : public Fishing, public ::testing::WithParamInterface<int> {
protected:
    FishingOnScreen() : Fishing({GetParam(), 720}) {}
};

// The only check is that landOneFish() succeeds. Being the last call, it needs no guard against
// carrying on after a failure.
TEST_P(FishingOnScreen, HolesAndBarrelAreInReach) {
    open();
    grabRod();
    landOneFish();
}

INSTANTIATE_TEST_SUITE_P(NarrowestAndWidest, FishingOnScreen, ::testing::Values(1080, 1600));

}  // namespace
}  // namespace daytrip::parkwater
