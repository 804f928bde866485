/*
 * Runs the flower car by tap, by drag and by the roles that dance on it, and checks how far it
 * travels, who gets aboard and what a restart brings back. Its x stays between 2057 and 2518, and
 * most expected places are worked out from those ends, the drag and the length of the coast. The
 * car counts as running while _isOpen is set, which a tap or a dancer can bring about.
 */
#include "ParkComplexTest.h"
#include "packs/market_parkcomplex/node/flowercar/S_flowercar.h"

namespace daytrip::parkcomplex {
namespace {

class FlowerCar : public ParkComplexTest {
protected:
    static constexpr Point kSkirt{360, 60};

    S_flowercar& car() { return item<S_flowercar>(); }
    std::pair<double, double> travel(double seconds) {
        return rangeOf(seconds, [this] { return car().px(); });
    }
    /// Drags the car by `pace` in each of ten steps and lets go.
    void push(double pace) {
        // Comes before the conversion, since scrolling to the car changes the world point of its
        // skirt.
        game.look(car());
        Point finger = car().convertToWorldSpace(kSkirt);
        game.down(finger);
        for (int i = 0; i < 10; ++i) {
            game.wait(kStepSeconds);
            game.move(finger += {pace, 0});
        }
        // Lifted straight after the last move with no step at rest between, so the car is let go
        // at the full pace of the drag.
        game.up(finger);
    }
    // Any of the four motions will do, so the tests do not depend on which dance a role is given.
    static bool dances(const Role& role) {
        const Motion now = role.motion();
        return now == Motion::Wave || now == Motion::Clap || now == Motion::StarJump ||
               now == Motion::Sway;
    }
};

TEST_F(FlowerCar, TapSendsItToAndFroAndAnotherLetsItCoastToRest) {
    game.tap(car(), kSkirt);
    game.wait(3);
    // The ends are 461 apart, about 2.3 s at 200 a second, so each wait of 3 s is long enough to
    // reach one.
    EXPECT_NEAR(car().px(), 2518, 0.1);
    game.wait(3);
    EXPECT_NEAR(car().px(), 2057, 0.1);
    EXPECT_TRUE(particles("huaduo", &car()).at(0)->isActive());

    game.tap(car(), kSkirt);
    game.wait(0.7);
    EXPECT_FALSE(game.volumeOf("sfx26133007"));
    game.wait(1.4);
    // Slowing from 200 along a parabola for 2 s covers a third of 400.
    const auto [from, to] = travel(1);
    EXPECT_NEAR(from, 2057 + 133, 4);
    // By now 2.1 s have passed since the tap. The coast lasts 2 s, so the car must stand exactly
    // still.
    EXPECT_EQ(from, to);
}

TEST_F(FlowerCar, FollowsAFingerAndCoastsOnlyAfterAFling) {
    push(1);
    game.wait(1);
    // The ten steps of 1 move the car by 10 and no more: so slow a release gives no coast.
    EXPECT_NEAR(car().px(), 2095, 0.01);
    // A fifth of 1200 a second, dying away in 2.4 s.
    push(20);
    game.wait(3);
    // The drag itself adds 10 times 20 to 2095. The coast starts at 240 and adds a third of 240
    // times 2.4, which is 192.
    EXPECT_NEAR(car().px(), 2295 + 192, 5);
    // A drag of 1500 to the left is far longer than the track. Over the next 11 s the car has to
    // touch both ends exactly and pass neither.
    push(-150);
    const auto [left, right] = travel(11);
    EXPECT_EQ(left, 2057);
    EXPECT_EQ(right, 2518);
}

TEST_F(FlowerCar, DancersStartItAlsoAtTheNextVisit) {
    game.look(car());
    Role& first = game.role("adult");
    Movable& toy = game.add("D_toy", {{"tag", 10}});
    first.hold(toy, first.socket(Role::LeftHand));
    game.drop(first, car(), {250, 160});
    // What a role carries in its hand passes to the car when the role gets on.
    EXPECT_EQ(toy.owner(), &car());
    EXPECT_TRUE(car()._isOpen);
    game.tap(car(), kSkirt);
    game.wait(3);
    EXPECT_EQ(dropRole("child", car(), {100, 170}).owner(), nullptr);
    EXPECT_EQ(dropRole("baby", car(), {450, 170}).owner(), &car());
    // The tap had stopped the car, and a baby does not set it going again as a dancer would.
    EXPECT_FALSE(car()._isOpen);

    restart();
    game.wait(0.6);
    EXPECT_TRUE(car()._isOpen);
    ASSERT_EQ(car().heldRoles().size(), 2);
    for (const Role* role : car().heldRoles()) {
        EXPECT_EQ(dances(*role), !role->isBaby());
    }
}

TEST_F(FlowerCar, FilesItselfAndAllItCarriesUnderItsStretchOfTouchCells) {
    const std::vector<int> stretch = touchCells(58, 98);
    EXPECT_EQ(touchCellsOf(car()), stretch);
    EXPECT_EQ(car()._areaTable, stretch);
    EXPECT_TRUE(car()._ignoreUpdateTouchTab);
    Movable& toy = *car().heldItems().at(0);
    EXPECT_EQ(touchCellsOf(toy), stretch);
    EXPECT_TRUE(toy._ignoreUpdateTouchTab);

    // Wiped so that the toy cannot pass the check below on its first filing. Only the drops that
    // follow can put it back in its cells.
    MivoTool::clearNodeData(toy);
    Role& dancer = dropRole("child", car(), {500, 180});
    Movable& coin = dropNew("D_coin", 1, car(), {200, 150});
    // Each drop files again all that the car carries.
    for (Movable* aboard : {static_cast<Movable*>(&dancer), &coin, &toy}) {
        ASSERT_EQ(aboard->owner(), &car());
        EXPECT_EQ(touchCellsOf(*aboard), stretch);
        EXPECT_TRUE(aboard->_ignoreUpdateTouchTab);
    }

    const std::int64_t dancerId = dancer._myInfo->id;
    const std::int64_t coinId = coin._myInfo->id;
    restart();
    Movable& back = *byRecord(dancerId);
    Movable& backCoin = *byRecord(coinId);
    for (Movable* aboard : {&back, &backCoin}) {
        EXPECT_EQ(touchCellsOf(*aboard), stretch);
        EXPECT_TRUE(aboard->_ignoreUpdateTouchTab);
    }
    takeAway(back);
    takeAway(backCoin);
    EXPECT_FALSE(back._ignoreUpdateTouchTab);
    EXPECT_FALSE(backCoin._ignoreUpdateTouchTab);
}

TEST_F(FlowerCar, DoesNotJumpWhenADancerRestartsItAfterACoast) {
    Role& dancer = dropRole("child", car(), {500, 180});
    game.wait(1.2);
    takeAway(dancer);
    game.wait(3);
    ASSERT_FALSE(car()._isOpen);
    game.drop(dancer, car(), {500, 180});
    const auto [from, to] = travel(0.1);
    // At full speed 0.1 s would cover about 20. Less than 3 shows that the car picks up speed from
    // where it stands instead of leaping to another point of its course.
    EXPECT_LT(to - from, 3);
}

TEST_F(FlowerCar, RoleLiftedAtOnceNeitherDancesNorLeavesTheCarSunk) {
    Role& dancer = dropRole("child", car(), {500, 180});
    // Short enough to catch the role while it is still settling in. The car dips under it and has
    // to be back at its exact height a second later.
    game.wait(0.18);
    game.press(dancer);
    game.wait(1);
    EXPECT_FALSE(dances(dancer));
    EXPECT_EQ(car().py(), 30.7);
}

}  // namespace
}  // namespace daytrip::parkcomplex
