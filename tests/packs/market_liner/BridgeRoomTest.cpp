/*
 * Covers the instruments and furniture of the bridge room: radar and small screens, chart cabinet,
 * lamp, horn, octopus, consoles and helm fence. Tests tap, drag or drop, let game time pass and
 * then read sprite opacity, position or a shader value. The timing of the waits matters, since
 * several checks sample an animation while it runs or interrupt it on purpose. Restarts check that
 * switches are found as they were left.
 */
#include "packs/market_liner/ItemsTest.h"
#include "packs/market_liner/node/bridge_room/S_screen.h"

namespace daytrip::liner {
namespace {

class BridgeRoom : public ItemsTest<1> {
protected:
    // Reads the shader value aNum from the map sprite of the screen with this index; the tests
    // expect 1 while it sweeps and 0 once it is off.
    double sweepStrength(std::size_t screen) const {
        return sprite("screen/1/map", &item("S_screen", screen)).programFloat("aNum");
    }
};

TEST_F(BridgeRoom, RadarFlashesItsContactsAndIsFoundAsItWasLeft) {
    std::vector<Sprite*> unseen = sprites("screen/1/dot", &item("S_screen"));
    for (int step = 0; step < 40; ++step) {
        game.wait(0.1);
        // Contacts need not flash together: a dot is struck off the first time it is seen above
        // half opacity, and four seconds of samples must strike off all of them.
        std::erase_if(unseen, [](const Sprite* dot) { return dot->opacity() > 128; });
    }
    EXPECT_THAT(unseen, IsEmpty());
    tapAndWait(item("S_screen"), 0.4);
    EXPECT_EQ(sweepStrength(0), 0);
    restart();
    game.wait(0.5);
    EXPECT_EQ(sweepStrength(0), 0);
    EXPECT_EQ(sweepStrength(2), 1);
}

TEST_F(BridgeRoom, SmallScreensFollowTheirButtonsAndWorkWithoutThem) {
    tapAndWait(item("S_button", 1), 0.6);
    EXPECT_EQ(sweepStrength(2), 0);
    tapAndWait(item("S_screen", 1), 0.6);
    EXPECT_EQ(sprite("pie/grid1").opacity(), 0);
    EXPECT_TRUE(shows("static/button/1_1"));
    // Without this button, screen 1 must still switch by its own tap. Later button indices may
    // shift, so buttons are not looked up by index after this.
    item("S_button", 0).remove();
    tapAndWait(item("S_screen", 1), 0.6);
    EXPECT_EQ(sprite("pie/grid1").opacity(), 255);
    EXPECT_EQ(sweepStrength(2), 0);
}

TEST_F(BridgeRoom, PieOpenedTwiceStillMovesOneSegmentAStep) {
    const auto coloured = [this] {
        return std::ranges::count_if(sprites("pie/grid2"), [](const Sprite* segment) {
            return segment->color() == Color{126, 199, 137};
        });
    };
    item<S_screen>(1).openEvent();
    // Shifts the samples to the middle of a 0.3 second step, so that neighbouring samples span one
    // step. A second timer started by the extra openEvent() would break the difference of exactly
    // 1.
    game.wait(0.15);
    for (int step = 0; step < 30; ++step) {
        const auto before = coloured();
        game.wait(0.3);
        EXPECT_EQ(std::abs(coloured() - before), 1);
        EXPECT_GE(coloured(), 1);
    }
}

TEST_F(BridgeRoom, ChartHidesItsNookUntilItHasSlidUp) {
    Item& cabinet = item("S_map_area");
    Movable& mug = cup(cabinet);
    EXPECT_FALSE(game.grabPoint(item("D_boomerang")));
    EXPECT_FALSE(keeps(cabinet, mug, {110, 140}));
    EXPECT_THAT(tapAndWait(cabinet, 1, Point{110, 100}), Contains(26116023));
    ASSERT_TRUE(keeps(cabinet, mug, {45, 140}));
    EXPECT_THAT(mug.point(), Near(45 + mug.cw() / 2, 52, 0.01));
    restart();

    auto& boomerang = item<Movable>("D_boomerang", 1);
    game.drop(boomerang, item("S_map_area_target"), {44 - boomerang.cw() / 2, 30});
    game.wait(0.8);
    EXPECT_LT(footIn(boomerang, item("S_map_area")).x, -200);
    game.wait(2);
    EXPECT_FALSE(boomerang._ignoreTouch);
    // The chart was opened before the restart and no tap has touched it since, so the other sound,
    // 26116024, shows that it came back open and now closes.
    EXPECT_THAT(tapAndWait(item("S_map_area"), 1.5, Point{110, 165}), Contains(26116024));
}

TEST_F(BridgeRoom, ChartLampSwitchedOffAndOnQuicklyEndsLit) {
    tapAndWait(item("S_map_area_light"), 0.2);
    tapAndWait(item("S_map_area_light"), 1);
    EXPECT_TRUE(shows("map_area/light"));
    EXPECT_EQ(sprite("map_area/light").opacity(), 255);
    // The restart comes 0.1 seconds into the fade, so the lamp is found dark only if its state is
    // saved at the tap and not when the fade ends.
    tapAndWait(item("S_map_area_light"), 0.1);
    restart();
    EXPECT_EQ(sprite("map_area/light").opacity(), 0);
}

TEST_F(BridgeRoom, HornSoundsWhileTheRingIsHeld) {
    const Sprite& ring = sprite("pull_rope/1");
    const double rest = ring.py();
    const Point grip = game.press(item("S_pull_rope"));
    game.move(grip - Point{0, 100});
    game.move(grip - Point{0, 200});
    game.wait(5);
    // Pulling the finger down 200 units moves the ring only 30, and the horn is still at full
    // volume after five seconds of holding.
    EXPECT_NEAR(ring.py(), rest - 30, 0.01) << "a step past the end is dropped whole";
    EXPECT_EQ(game.volumeOf("26151020"), 1);
    game.up(grip);
    game.wait(0.6);
    EXPECT_FALSE(game.volumeOf("26151020"));
    tapAndWait(item("S_pull_rope"), 0.2);
    // A plain tap has its own motion, which carries the ring about 50 below rest after 0.2
    // seconds, further than the drag did.
    EXPECT_NEAR(ring.py(), rest - 50, 1);
}

TEST_F(BridgeRoom, OctopusLetsGoAndComesBackToTheSameSpot) {
    Item& octopus = item("S_octopus");
    const Sprite& tentacle = sprite("octopus/1");
    EXPECT_THAT(tapAndWait(octopus, 1, Point{40, 60}), Contains(26101027));
    EXPECT_FALSE(shows("octopus/2"));
    EXPECT_THAT(tapAndWait(octopus, 6, Point{40, 60}),
                ::testing::AllOf(Contains(26102052), Not(Contains(26101027))));
    EXPECT_THAT(tentacle.point(), Near(4232.1, 569.5, 0.01));
    EXPECT_NEAR(tentacle.rotate(), 0, 0.01);
    EXPECT_TRUE(shows("octopus/2"));
    EXPECT_FALSE(octopus._ignoreTouch);
}

TEST_F(BridgeRoom, ThingsGoOnTheConsolesAndRolesArePushedOffTheHelm) {
    Item& left = item("S_console_desk_left");
    Item& right = item("S_console_desk_right");
    Movable& mug = cup(left);
    ASSERT_TRUE(keeps(left, mug, {250, 50}));
    EXPECT_THAT(mug.point(), Near(250, 15, 0.5));
    ASSERT_TRUE(keeps(right, mug, {100, 200}));
    EXPECT_THAT(mug.point(), Near(79.2 - mug.cw() / 2, 148, 0.01));

    Item& fence = item("S_fence", 1);
    Role& role = roleNear(fence);
    game.drop(role, fence, {480, 400});
    game.wait(1);
    // The fence pushes the role right from x 480 until it stands half its width past 570: a role
    // 100 wide ends near 620, give or take 8.
    EXPECT_THAT(footIn(role, fence), Near(570 + role.getCascadeBoundingBox().width / 2, 375, 8));
}

}  // namespace
}  // namespace daytrip::liner
