/*
 * Plays the planet ride with its hanging seats, then the flying saucer and the globes near it. The
 * planet tests mostly bring the ring to rest with halt(), act on a seat or the controller, and
 * measure the turn on the first rope's angle. Several restart the game to see what was saved, and
 * look their nodes up again afterwards. The fence tests drop things and compare where their feet
 * come to rest.
 */
#include "packs/market_parkadven/node/planet/S_rotating_planet.h"

#include "ParkadvenTest.h"

namespace daytrip::parkadven {
namespace {

using ::testing::IsEmpty;

constexpr std::string_view kController = "S_rotating_planet_ctr";
constexpr std::string_view kRideMusic = "sfx26134006";
constexpr std::string_view kRumble = "sfx26134007";

class PlanetRide : public ParkadvenTest {
protected:
    S_rotating_planet& ride() { return item<S_rotating_planet>(); }
    Item& rope(std::size_t index) { return item("S_rotating_planet_rope", index); }

    // The depth is that of the seat's parent, and it is looked up at each call, so a turn of the
    // ring between two calls can yield another seat. There must be at least one seat, as the
    // maximum of an empty range is undefined.
    Item& frontSeat() {
        return *std::ranges::max(game.items("S_rotating_planet_seat"), {},
                                 [](Item* chair) { return chair->getParent()->z(); });
    }

    // Lets the time pass itself, so every call moves the ride's clock on. The result is signed: a
    // ring that turns backwards gives a negative number.
    double degreesIn(double seconds) {
        const double before = rope(0)._angle;
        game.wait(seconds);
        return rope(0)._angle - before;
    }

    // The wait outlasts the run-down, so what follows starts from a ring at rest.
    void halt() {
        switchRide(kController, false);
        game.wait(5.1);
    }

    void pushKnobUp() { game.tap(item(kController), Point{67, 170}); }

    long speedLines() {
        return std::ranges::count_if(particles("suduxian_heng"), &Particles::isActive);
    }

    /// Drags a seat sideways in ten moves, one a step, and lets go.
    void swipe(double unitsEach) {
        Point finger = game.press(frontSeat());
        for (int i = 0; i < 10; ++i) {
            // The wait before each move gives the finger a speed, which decides whether the ring
            // coasts after the release.
            game.wait(kStepSeconds);
            game.move(finger += {unitsEach, 0});
        }
        game.up(finger);
    }
};

TEST_F(PlanetRide, RunsAtFirstAndStopsAfterAMinuteWhateverTheKnobDoes) {
    EXPECT_NEAR(degreesIn(1), 30, 0.6);
    EXPECT_EQ(game.volumeOf(kRideMusic), 0);
    game.look(ride());
    game.wait(0.5);
    EXPECT_EQ(game.volumeOf(kRideMusic), 1);

    game.wait(40);
    pushKnobUp();
    game.wait(4);
    EXPECT_NEAR(degreesIn(1), 120, 0.1);
    EXPECT_EQ(ride()._tiltAngle, 30);
    EXPECT_EQ(speedLines(), 5);

    // By now 46.5 s have passed, and these 11 s make 57.5: the ride is still on. The next 8 s lead
    // to 65.5, past the minute, though the knob was pushed at 41.5 s. So a push of the knob does
    // not start the minute again.
    game.wait(11);
    EXPECT_TRUE(ride()._isOpen);
    game.wait(8);
    EXPECT_EQ(degreesIn(1), 0);
    EXPECT_EQ(speedLines(), 0);
    EXPECT_EQ(game.volumeOf(kRideMusic), 0);
    EXPECT_FALSE(game.volumeOf(kRumble));
}

TEST_F(PlanetRide, ARampOfNoLengthEndsAtItsEndValue) {
    halt();
    switchRide(kController, true);
    // Switched off before any time has passed, the ride has no speed to lose, and its ramp runs
    // from standstill to standstill.
    switchRide(kController, false);
    game.wait(0.1);
    EXPECT_EQ(degreesIn(1), 0);

    pushKnobUp();
    switchRide(kController, true);
    game.wait(5.1);
    // Full speed is already reached here, so this ramp starts at its own end value and must leave
    // the 120 degrees a second as they are.
    ride().changeSpeed();
    EXPECT_NEAR(degreesIn(1), 120, 0.1);
    EXPECT_EQ(speedLines(), 5);
}

TEST_F(PlanetRide, AStoppedRingFollowsTheFingerAndCoastsAfterAFling) {
    halt();
    const double start = rope(0)._angle;
    swipe(5);
    // Ten moves of 5 units are 50 units and turn the ring by 10 degrees, 0.2 degrees a unit. This
    // is too slow for a fling, so the ring then stands still.
    EXPECT_NEAR(rope(0)._angle - start, 10, 1e-6);
    EXPECT_EQ(degreesIn(1), 0);

    // 600 degrees a second become speed 20, which runs down in 2 s over a third of 240 degrees.
    swipe(-50);
    EXPECT_NEAR(degreesIn(2.1), -80, 2.5);
    EXPECT_EQ(degreesIn(1), 0);

    const Point left = rope(2).point();
    restart();
    EXPECT_THAT(rope(2).point(), Near(left.x, left.y, 0.01));
    EXPECT_EQ(degreesIn(1), 0);
}

TEST_F(PlanetRide, ARiderLetsGoOfItsThingsAndIsFoundInItsSeat) {
    halt();
    Role& rider = game.role("child");
    Movable& hat = game.add("D_hat", {{"tag", 1}});
    // The hat has to be on the rider before it sits down, since the seat is what makes the rider
    // let go of it.
    game.drop(hat, rider, {rider.cw() / 2, rider.ch() - 30});
    ASSERT_EQ(hat.owner(), &rider);
    Item& chair = frontSeat();
    game.drop(rider, chair, {139, 100});
    game.wait(1);
    ASSERT_EQ(rider.owner(), &chair);
    EXPECT_EQ(hat.owner(), nullptr);
    Role& second = game.role("child");
    game.drop(second, chair, {139, 100});
    EXPECT_NE(second.owner(), &chair);

    // The record's id and the seat's slot number outlast the restart, and rider and seat are
    // identified by them afterwards.
    const std::int64_t id = rider._myInfo->id;
    const int slot = chair._tblIndex;
    switchRide(kController, true);
    restart();
    Role& back = *byRecord(id)->asRole();
    EXPECT_EQ(back.owner()->_tblIndex, slot);
    EXPECT_EQ(back._status, Role::Sitting);
    // The ride was switched on just before the restart and must come back running at its slow
    // speed.
    EXPECT_NEAR(degreesIn(1), 30, 0.6);

    halt();
    game.drop(back, item("S_chair"), {130, 40});
    EXPECT_EQ(back.owner(), &item("S_chair"));
    EXPECT_FALSE(back._ignoreDetect);
}

TEST_F(PlanetRide, FilesItsSeatsAndRidersUnderItsStretchOfTouchCells) {
    const std::vector<int> stretch = touchCells(140, 181);
    // A seat is filed under the ride's whole stretch and not under the cells at its own place, and
    // keeps the same list in _areaTable.
    EXPECT_EQ(touchCellsOf(frontSeat()), stretch);
    EXPECT_EQ(frontSeat()._areaTable, stretch);

    halt();
    Role& rider = game.role("child");
    EXPECT_THAT(touchCellsOf(rider), IsEmpty());
    game.drop(rider, frontSeat(), {139, 100});
    ASSERT_EQ(rider.owner(), &frontSeat());
    EXPECT_EQ(touchCellsOf(rider), stretch);
    EXPECT_TRUE(rider._ignoreUpdateTouchTab);

    // Takes the rider out of the touch cells by hand, so that the press below has something to
    // restore.
    MivoTool::clearNodeData(rider);
    EXPECT_THAT(touchCellsOf(rider), IsEmpty());
    EXPECT_THAT(rider._areaTable, IsEmpty());
    // A finger on the ring files again whoever rides it.
    Point finger = game.press(frontSeat());
    game.up(finger);
    EXPECT_EQ(touchCellsOf(rider), stretch);

    const std::int64_t id = rider._myInfo->id;
    restart();
    EXPECT_EQ(touchCellsOf(*byRecord(id)), stretch);
}

TEST_F(PlanetRide, FencesAndMasksKeepDropsOffTheRide) {
    Movable& toy = game.add("D_drinks", {{"tag", 4}});
    game.drop(toy, ride(), {450, 100});
    game.wait(1.5);
    EXPECT_LT(footInWorld(toy).y, 30);

    game.drop(toy, item("S_rotating_planet_mask"), {40, 400});
    game.wait(1.5);
    EXPECT_LT(footInWorld(toy).y, 140);

    // At height 340 the right fence's line is at x 84.2.
    Item& fence = item("S_rotating_planet_fence", 1);
    game.drop(toy, fence, {150, 520});
    game.wait(1.5);
    // The drop at x 150 lies right of the line and is still sent to its left, by half the toy's
    // width and 50 more.
    EXPECT_NEAR(footIn(toy, fence).x, 84.2 - toy.cw() / 2 - 50, 0.2);

    Role& role = game.role("child");
    Item& board = *MivoTool::mainLayer().named("rotatingPlanetMent");
    game.drop(role, board, {30, 0});
    EXPECT_EQ(role.owner(), &board);
}

// The left fence keeps a thing its half-width clear of the slant on its right, and 50 more on its
// left; a drop from high up is judged where the fence is 230 high.
TEST_F(PlanetRide, TheLeftFencePushesDropsClearOfItsSlant) {
    Item& fence = item("S_rotating_planet_fence", 0);
    // The straight line through (7.8, 411.4) and (144.1, 56.5). At height 200 it gives x 89.0, at
    // 230 it gives 77.5.
    const auto slantAt = [](double y) {
        return 7.8 + (y - 411.4) * (144.1 - 7.8) / (56.5 - 411.4);
    };
    struct Case {
        double fromSlant;
        double y;
    };
    for (const Case drop : {Case{20, 200}, Case{-20, 200}, Case{10, 300}}) {
        Movable& toy = game.add("D_drinks", {{"tag", 4}});
        const double half = toy.getCascadeBoundingBox().width / 2;
        // A drop at 300 is measured at 230, so its slant is at 77.5 and its x is 87.5.
        const double slant = slantAt(std::min(drop.y, 230.0));
        const double x = slant + drop.fromSlant;
        game.drop(toy, fence, {x, drop.y});
        game.wait(1.5);
        // A drop that is already clear keeps its x, and a nearer one is moved just as far as the
        // limit on its own side.
        const double expected =
            drop.fromSlant > 0 ? std::max(x, slant + half) : std::min(x, slant - half - 50);
        EXPECT_NEAR(footIn(toy, fence).x, expected, 0.2) << drop.fromSlant << " at " << drop.y;
    }
}

using FlySaucer = ParkadvenTest;

TEST_F(FlySaucer, CarriesItsRiderUpAndBringsItBackWhenStopped) {
    Item& chair = item("S_flysaucer_chair");
    Role& rider = game.role("child");
    game.drop(rider, chair, {230, 80});
    ASSERT_EQ(rider.owner(), &chair);
    // Taken once the rider sits, so that the way up and the return are both measured from the
    // seat's resting height.
    const double ground = rider.worldy();
    switchRide("S_flysaucer_ctr", true);
    game.wait(4.2);
    EXPECT_GT(rider.worldy(), ground + 200);
    switchRide("S_flysaucer_ctr", false);
    game.wait(2);
    EXPECT_NEAR(rider.worldy(), ground, 0.01);
}

TEST_F(FlySaucer, AGlobeSpinsFurtherFromItsStandThanFromATapOnIt) {
    Item& globe = item("S_flysaucer_globe", 2);
    const Sprite& map = *sprites("globe/map3").at(0);
    game.tap(globe, Point{45, 82});
    game.wait(2);
    EXPECT_NEAR(map.programFloat("u_time"), 0.246, 0.001);
    game.tap(globe, Point{45, 10});
    game.wait(2);
    // The shader's time adds up over the taps: the one at the stand brings 0.735 more, about three
    // times the 0.246 of the one on the globe.
    EXPECT_NEAR(map.programFloat("u_time"), 0.246 + 0.735, 0.002);
    EXPECT_EQ(timesPlayed(26116066), 1);
}

}  // namespace
}  // namespace daytrip::parkadven
