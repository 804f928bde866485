/*
 * Checks the coaster's track table and then plays the ride: its controller, riders, pushes by
 * finger, tunnels, windmills, gate and fences. The cars' place is one number, _carVariation, which
 * counts rows along the closed track, and most movement is measured as its change over a step. The
 * same number is saved, so several tests restart the game or damage the saved values and look
 * where the cars stand. Switching the ride on locks the riders in, and switching it off frees
 * them.
 */
#include <cmath>
#include <numbers>

#include "ParkadvenTest.h"
#include "host/store/Store.h"
#include "packs/market_parkadven/node/coaster/LightBlock.h"
#include "packs/market_parkadven/node/coaster/PathConfig.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster.h"
#include "packs/market_parkadven/node/coaster/S_roller_coaster_seat.h"

namespace daytrip::parkadven {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kController = "S_roller_coaster_ctr";

TEST(CoasterTrack, IsOneClosedLapOfHalfUnitRows) {
    ASSERT_EQ(PathConfig().size(), 5390);
    // Rows count from 1 and lie half a unit apart on the straight: rows 1 and 2 are at x 80.5 and
    // 81, so 1.5 gives 80.75. Each further start is 55 rows ahead, and 98 starts fill the 5390
    // rows. Start 2 with 5336 makes 5391, one past the end, which is row 1 again at 80.5.
    const struct {
        int start;
        double variation;
        Point pos;
        int angle;
    } cases[] = {{1, 1.5, {80.75, 436}, 0},        {1, 1599, {879.5, 436}, 0},
                 {1, 1600, {880, 435.99}, 1},      {1, 1752, {928, 387}, 90},
                 {1, 1917, {928, 304.5}, 89},      {1, 2070, {977, 256}, 0},
                 {1, 2500, {1053.01, 98.19}, 106}, {1, 3600, {519.31, 49.87}, 180},
                 {1, 4152, {244, 37}, 180},        {1, 5300, {41.08, 416.77}, 307},
                 {1, 5389.5, {79.765, 436}, 359},  {1, 5390, {80, 436}, 360},
                 {2, 5336, {80.5, 436}, 0},        {78, 1, {202, 37}, 180},
                 {98, 5390, {53.95, 428.5}, 327}};
    for (const auto& [start, variation, pos, angle] : cases) {
        const PathRow place = S_roller_coaster::getPathPos(start, variation);
        EXPECT_THAT(place.pos, Near(pos.x, pos.y, 1e-6)) << variation;
        EXPECT_EQ(place.angle, angle) << variation;
    }
}

class RollerCoaster : public ParkadvenTest {
protected:
    S_roller_coaster& ride() { return item<S_roller_coaster>(); }
    // Tags count from 1 and the table from 0. A tag without a car makes at() throw.
    S_roller_coaster_seat& car(int tag) { return *ride()._carTb.at(tag - 1); }
    Item& windmill(std::size_t index) { return item("S_roller_coaster_windmill", index); }

    void pushKnobUp() { game.tap(item(kController), Point{67, 170}); }

    // Returns the role whether or not the car took it, so a test that needs it seated has to check
    // its owner. The wait lets a refused role fall.
    Role& seat(std::string_view category, int tag) {
        Role& role = game.role(category);
        game.drop(role, car(tag), {107, 100});
        game.wait(0.8);
        return role;
    }

    // Moves the game on by one step. The result is negative when the car goes backwards, and also
    // in the step where a lap ends and the number falls back to its start.
    double rowsInAStep() {
        const double before = ride()._carVariation;
        game.wait(kStepSeconds);
        return ride()._carVariation - before;
    }

    long speedLines() {
        return std::ranges::count_if(particles("suduxian_heng", &ride()), &Particles::isActive);
    }

    // A lamp that is still fading counts as lit.
    long litLamps() {
        return std::ranges::count_if(sprites("block1", &ride()),
                                     [](Sprite* lamp) { return lamp->opacity() > 0; });
    }

    /// Pushes the upper car by this much in each of ten steps, and lets go.
    void swipe(Point each) {
        Point finger = game.press(car(1));
        for (int i = 0; i < 10; ++i) {
            game.wait(kStepSeconds);
            game.move(finger += each);
        }
        game.up(finger);
    }
};

TEST_F(RollerCoaster, StartsSlowlySpeedsUpAndStopsAMinuteAfterTheLastChange) {
    EXPECT_THAT(car(1).point(), Near(603, 436, 0.01));
    switchRide(kController, true);
    game.wait(0.8);
    EXPECT_DOUBLE_EQ(rowsInAStep(), 3);
    EXPECT_EQ(timesPlayed(26134007), 1);
    EXPECT_THAT(litLamps(), ::testing::AllOf(::testing::Ge(2), ::testing::Le(10)));
    EXPECT_EQ(ride()._blockVariation, 1);

    // The knob is pushed about 30.8 s after the start. The waits of 4.3, 1 and 54 s then make 59.3
    // s since the push but over 90 since the start, and the ride still runs. So here the minute
    // counts anew from the last change, and it ends within the next 7.5 s.
    game.wait(30);
    pushKnobUp();
    game.wait(4.3);
    EXPECT_EQ(ride()._speed, 20);
    EXPECT_EQ(ride()._blockSpeed, 4);
    EXPECT_EQ(speedLines(), 2);
    EXPECT_EQ(litLamps(), 98);
    const int color = ride()._blockTb[0]->_colorIndex;
    game.wait(1);
    // The colours travel along the track: a second later, link 20 shows what link 0 had.
    EXPECT_EQ(ride()._blockTb[20]->_colorIndex, color);

    game.wait(54);
    EXPECT_TRUE(ride()._isOpen);
    game.wait(7.5);
    EXPECT_FALSE(ride()._isOpen);
    EXPECT_EQ(rowsInAStep(), 0);
    EXPECT_EQ(speedLines(), 0);
    EXPECT_EQ(litLamps(), 0);
}

TEST_F(RollerCoaster, ASlowerSettingEasesDownAndStopsTheColourScrollAtOnce) {
    pushKnobUp();
    switchRide(kController, true);
    game.wait(6);
    ASSERT_EQ(ride()._speed, 20);
    // Copies the indexes, as the links themselves go on changing and could not serve as a record
    // of the earlier state.
    const auto colors = [this] {
        std::vector<int> indexes;
        for (const auto& link : ride()._blockTb) {
            indexes.push_back(link->_colorIndex);
        }
        return indexes;
    };

    // A fifth of the knob's travel: 3 + 17 / 5 rows a step, reached in 13.6 / 4 s.
    game.tap(item(kController), Point{67, 64});
    const std::vector<int> left = colors();
    game.wait(1.7);
    // 1.7 s is half of the 3.4 s ramp, where a sine ease has covered sin(45°), or 0.707, of its
    // way: 20 - 9.6 gives about 10.4. The lamps' speed is then about 1.2.
    EXPECT_NEAR(ride()._speed, 20 - 13.6 * std::sin(std::numbers::pi / 4), 0.2);
    EXPECT_NEAR(ride()._blockSpeed, 4 - 4 * std::sin(std::numbers::pi / 4), 0.06);
    EXPECT_EQ(speedLines(), 0);
    // The colours have not moved since the tap, although the lamps' speed has not yet run down to
    // 0.
    EXPECT_EQ(colors(), left);
    game.wait(1.8);
    EXPECT_EQ(ride()._speed, 6.4);
    EXPECT_EQ(ride()._blockSpeed, 0);
    EXPECT_TRUE(ride()._isOpen);
}

TEST_F(RollerCoaster, RidersAreLockedInAndCheerAlsoAfterARestart) {
    Role& adult = seat("adult", 1);
    Role& baby = seat("baby", 2);
    ASSERT_EQ(adult.owner(), &car(1));
    ASSERT_EQ(baby.owner(), &car(2));
    EXPECT_LT(adult.scale(), baby.scale());
    // A child that the full car turns away lands in front of the ride, and may step aside in
    // front of its controller: it is taken away, so that the switch is tapped.
    Role& turnedAway = seat("child", 2);
    EXPECT_NE(turnedAway.owner(), &car(2));
    game.drop(turnedAway, MivoTool::rootNode(), {400, 120});
    // Scale and id are noted as values before the restart, since the role is a new look-up by its
    // record afterwards.
    const double scale = adult.scale();
    const auto id = adult._myInfo->id;
    const Motion calm = baby.motion();

    pushKnobUp();
    switchRide(kController, true);
    game.wait(3);
    const Motion cheer = adult.motion();
    EXPECT_NE(cheer, calm);
    // A touch in the middle of a rider finds nothing while the ride runs, so it cannot be lifted
    // out.
    EXPECT_FALSE(adult.hitTest(adult.getBoundingBoxWorld().center()));

    restart();
    Role& back = *byRecord(id)->asRole();
    EXPECT_EQ(back.owner(), &car(1));
    EXPECT_DOUBLE_EQ(back.scale(), scale);
    EXPECT_EQ(back.motion(), cheer);
    EXPECT_FALSE(back.hitTest(back.getBoundingBoxWorld().center()));
    // The ride comes back at full speed without a new ramp, and without speed lines.
    EXPECT_EQ(ride()._speed, 20);
    EXPECT_EQ(speedLines(), 0);

    switchRide(kController, false);
    // There is no wait after the switch: riders calm down and can be touched as soon as the ride
    // is switched off, while the cars are still slowing down.
    EXPECT_NE(back.motion(), cheer);
    EXPECT_TRUE(back.hitTest(back.getBoundingBoxWorld().center()));
}

TEST_F(RollerCoaster, ALiftedRiderFreesTheCar) {
    Role& first = seat("child", 2);
    game.drop(first, MivoTool::rootNode(), {3700, 20});
    game.wait(1);
    EXPECT_TRUE(first.isStanding());
    EXPECT_EQ(first.scale(), 1);
    // Leaving the car has to undo all that sitting changed, or the role would stay shrunk or deaf
    // to touches.
    EXPECT_FALSE(first._ignoreDetect);
    EXPECT_EQ(seat("adult", 2).owner(), &car(2));
}

TEST_F(RollerCoaster, FilesItsCarsAndRidersUnderItsStretchOfTouchCells) {
    const std::vector<int> stretch = touchCells(92, 134);
    for (int tag : {1, 2}) {
        EXPECT_EQ(touchCellsOf(car(tag)), stretch) << tag;
        EXPECT_TRUE(car(tag)._ignoreUpdateTouchTab) << tag;
    }
    EXPECT_EQ(car(1)._areaTable, stretch);
    EXPECT_EQ(touchCellsOf(windmill(0)), stretch);
    // The ride itself is filed nowhere, while its cars and windmill are.
    EXPECT_THAT(touchCellsOf(ride()), IsEmpty());

    Role& rider = seat("child", 1);
    ASSERT_EQ(rider.owner(), &car(1));
    EXPECT_EQ(touchCellsOf(rider), stretch);
    EXPECT_TRUE(rider._ignoreUpdateTouchTab);

    // A finger on a car, and the ride's stop, file again whoever rides.
    MivoTool::clearNodeData(rider);
    game.tap(car(1), Point{107, 60});
    EXPECT_EQ(touchCellsOf(rider), stretch);
    MivoTool::clearNodeData(rider);
    switchRide(kController, true);
    // Starting the ride does not file the rider again, and the stop does so at once.
    EXPECT_THAT(touchCellsOf(rider), IsEmpty());
    switchRide(kController, false);
    EXPECT_EQ(touchCellsOf(rider), stretch);

    const std::int64_t id = rider._myInfo->id;
    restart();
    Role& back = *byRecord(id)->asRole();
    ASSERT_EQ(back.owner(), &car(1));
    EXPECT_EQ(touchCellsOf(back), stretch);
    EXPECT_TRUE(back._ignoreUpdateTouchTab);
    game.drop(back, MivoTool::rootNode(), {3700, 20});
    EXPECT_FALSE(back._ignoreUpdateTouchTab);
}

TEST_F(RollerCoaster, OnlyAPushAlongTheTrackMovesItAndItStaysWhereItWasLeft) {
    // The upper car stands on a level piece of track, so 100 units straight down have no part
    // along it and move nothing.
    swipe({0, -10});
    EXPECT_EQ(ride()._carVariation, 1);
    swipe({0.2, 0});
    game.wait(1);
    // Ten pushes of 0.2 are 2 units, at 1.5 rows a unit 3 rows, from 1 to 4. They are too slow to
    // make the car coast.
    EXPECT_NEAR(ride()._carVariation, 4, 1e-6);
    swipe({4, 0});
    // Each push of 4 units is 6 rows, and the released car starts to coast at about 12 rows a
    // step.
    EXPECT_NEAR(rowsInAStep(), 12, 0.6);
    game.wait(0.5);
    EXPECT_EQ(rowsInAStep(), 0);

    const Point left = car(2).point();
    restart();
    EXPECT_EQ(car(2).point(), left);
    // The restart must not add a second set of cars to the saved ones.
    EXPECT_EQ(game.items("S_roller_coaster_seat").size(), 3);
}

TEST_F(RollerCoaster, AFingerOnTheSideOfATakenCarPushesItUnlessTheRideRuns) {
    Role& rider = seat("child", 2);
    // Height 60 is on the car's side, below the 100 at which riders are dropped, so the touch is
    // meant for the car and not for the child.
    const Point side = car(2).convertToWorldSpace({107, 60});
    game.down(side);
    game.move(side + Point{-10, 0});
    EXPECT_EQ(rider.owner(), &car(2));
    // On the lower track forward is to the left, so 10 units to the left add 15 rows to the 1 at
    // the start.
    EXPECT_DOUBLE_EQ(ride()._carVariation, 16);
    game.up(side + Point{-10, 0});
    game.wait(1.2);

    switchRide(kController, true);
    game.played();
    for (const auto& running : ride()._carTb) {
        game.tap(*running, Point{107, 60});
    }
    EXPECT_EQ(timesPlayed(26102052), 0);
    EXPECT_EQ(rider.owner(), &car(2));
}

TEST_F(RollerCoaster, ACarGoesBehindAndBeforeTheTunnelsOnALap) {
    switchRide(kController, true);
    std::vector<double> depths{car(1).z()};
    // The number falls back at the end of the lap, which makes the step negative and ends the
    // loop.
    while (rowsInAStep() >= 0) {
        if (car(1).z() != depths.back()) {
            depths.push_back(car(1).z());
        }
        // Without this the loop would never end once the ride had stopped, as a step of 0 rows
        // also satisfies its condition.
        ASSERT_TRUE(ride()._isOpen);
    }
    // A depth is listed just when it changes, so the car goes from 888 to 1000 and back, then to
    // 1051 and back.
    EXPECT_THAT(depths, ElementsAre(888, 1000, 888, 1051, 888));
    EXPECT_EQ(ride()._carVariation, 1);
}

TEST_F(RollerCoaster, ACarGrabbedAtSpeedStopsAndShowsNoSpeedLines) {
    swipe({-14, 0});
    game.wait(0.1);
    // A push of 14 back is 21 rows a move, and a tenth of a second later the car still does more
    // than 18 a step backwards.
    EXPECT_LT(rowsInAStep(), -18);
    EXPECT_EQ(speedLines(), 2);
    game.press(car(1));
    EXPECT_EQ(rowsInAStep(), 0);
    EXPECT_EQ(speedLines(), 0);
}

TEST_F(RollerCoaster, DamagedSavedValuesFallBack) {
    // The record is fetched while the ride exists, because it is edited after the park has been
    // left.
    const SharedRecord record = ride()._myInfo;
    game.leave();
    Params& params = game.host().store().edit(record).params;
    // The lap ends at 5390 and rows start at 1, so 9000 and -4 are both out of range. The clock
    // list has a single entry, and the sizes are a text.
    params.set("carVariation", 9000);
    params.set("blockVariation", -4);
    params.set("carOpenClockTb", Value::List{Value(400)});
    params.set("roleSizeTb", "big");
    game.enter("parkadven");
    game.wait(1);
    EXPECT_THAT(car(1).point(), Near(603, 436, 0.01));
    switchRide(kController, true);
    game.wait(2);
    EXPECT_GT(litLamps(), 0);
}

TEST_F(RollerCoaster, WindmillsTurnForATapAndForAPassingCar) {
    const Sprite& blades = *sprites("windmill/1", &windmill(0)).at(0);
    game.tap(windmill(0));
    game.wait(1);
    // This tap comes while the blades still turn and adds nothing: both taps together give two
    // full turns and one sound.
    game.tap(windmill(0));
    game.wait(1.1);
    EXPECT_NEAR(blades.rotate(), 720, 0.01);
    EXPECT_EQ(timesPlayed(26121001), 1);

    switchRide(kController, true);
    game.wait(14);
    // A passing car turns the blades by 60 degrees for each row it does in a step, so the slow
    // ride's 3 rows add 180.
    EXPECT_NEAR(blades.rotate(), 720 + 180, 0.01);
}

TEST_F(RollerCoaster, ACarPushedBackTurnsTheWindmillBesideItBackwards) {
    // The lower car starts 19 units from the second windmill; a push of 14 back is 21 rows.
    const Sprite& blades = *sprites("windmill/1", &windmill(1)).at(0);
    const Point finger = game.press(car(1));
    game.wait(kStepSeconds);
    game.move(finger + Point{-14, 0});
    game.up(finger + Point{-14, 0});
    game.wait(2.1);
    // The same 60 degrees a row for 21 rows make 1260, negative because the car went back.
    EXPECT_NEAR(blades.rotate(), -21 * 30 * 2, 0.01);
}

TEST_F(RollerCoaster, TheGateGoesFromTwinkleToDarkToChase) {
    const auto lit = [this] {
        std::vector<double> heights;
        for (const Sprite* glow : sprites("rollercoaster/door/lamp2")) {
            // One column of lamps, at x 20, is enough to tell the patterns apart, and the high
            // limit leaves out those that are fading.
            if (glow->opacity() > 200 && glow->getParent()->px() == 20) {
                heights.push_back(glow->getParent()->py());
            }
        }
        return heights;
    };
    const auto tapGate = [this](double wait) {
        game.tap(item("S_roller_coaster_door"), Point{120, 400});
        game.wait(wait);
    };
    tapGate(0.4);
    restart();
    // The first tap has turned the gate dark, and the restart must keep it so.
    EXPECT_THAT(lit(), ElementsAre());
    tapGate(0.25);
    EXPECT_THAT(lit(), ElementsAre(57));
    game.wait(0.6);
    EXPECT_THAT(lit(), ElementsAre(127, 197));
    tapGate(0.4);
    tapGate(0.25);
    // The lamps are 70 apart in height, and the chase lights every second one, while the twinkle
    // above showed 57 alone and then 127 with 197.
    EXPECT_THAT(lit(), ElementsAre(57, 197, 337));
}

TEST_F(RollerCoaster, FencesPushDropsClearOfTheirPosts) {
    Role& child = game.role("child");
    const double half = child.cw() / 2;
    // The first fence has its post at 16.7: a drop at 30 goes to its right, one at 10 to its left,
    // each by half the child's width and 40 more. Away from the post, a foot at height 10 sinks to
    // 0 and one at 60 stays. The second fence sends a drop at 230 left of 244 and leaves one at
    // 250 alone.
    const struct {
        std::size_t fence;
        Point drop;
        Point rest;
    } cases[] = {{0, {30, 40}, {16.7 + half + 40, 40}},
                 {0, {10, 40}, {16.7 - half - 40, 40}},
                 {0, {150, 10}, {150, 0}},
                 {0, {150, 60}, {150, 60}},
                 {1, {230, 40}, {244 - half - 40, 40}},
                 {1, {250, 40}, {250, 40}}};
    for (const auto& [index, drop, rest] : cases) {
        Item& fence = item("S_roller_coaster_fence", index);
        game.drop(child, fence, drop);
        game.wait(1);
        EXPECT_THAT(footIn(child, fence), Near(rest.x, rest.y, 0.5)) << drop.x;
    }
}

}  // namespace
}  // namespace daytrip::parkadven
