/*
 * Checks how the swimming pool, slide, diving platform, ledge and wave pool take roles and
 * floating things and move them. A drop hands a node to its target, which then places or carries
 * it while the test waits, and position, depth, tilt and owner are read afterwards. The wave pool
 * is run through three helpers that tap its control panel, where the knob sets the strength and
 * start and stop switch the waves. Rides and running waves are also interrupted by a restart to
 * see where things are found.
 */
#include "host/Kit.h"
#include "support/PlayTest.h"

namespace daytrip::parkwater {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Not;

constexpr int kSplash = 26112008;

class Pools : public PlayTest {
protected:
    Pools() : PlayTest("parkwater") {}

    // Looked up on each call, so it can be used again after a restart.
    Item& pool() const { return item("S_swimmingpool"); }
    Item& waves() const { return item("S_wavespool"); }

    void pressStart() { game.tap(item("S_wavespool_ctr"), Point{146, 135}); }
    void pressStop() { game.tap(item("S_wavespool_ctr"), Point{160, 70}); }
    // Turns a rate from 0 to 1 into a height on the knob's track: 0.5 taps at 100, 1 at 160.
    void setKnob(double rate) { game.tap(item("S_wavespool_ctr"), Point{25, 40 + 120 * rate}); }
};

TEST_F(Pools, RolesAndFloatsTakeALaneAndOtherThingsSink) {
    struct Case {
        std::string_view what;
        Point drop;
        double y;
        double z;
    };
    // The balls dropped at 89 and 91 go to lanes at 90 and 190, so the border lies between them.
    // The higher lane has the lower z and is drawn further back. The toy keeps its height of 30.
    const Case cases[] = {
        {"D_ball", {600, 89}, 90, 1910},   {"D_ball", {700, 91}, 190, 1310},
        {"D_toy", {1650, 30}, 30, 470},    {"child", {2050, 20}, 50, 1950},
        {"adult", {1660, 200}, 120, 1380},
    };
    for (const Case& each : cases) {
        Movable& node =
            each.what.starts_with("D_") ? game.add(each.what, {}) : game.role(each.what);
        // Called for its side effect alone: a splash from an earlier case must not satisfy the
        // check below.
        game.played();
        game.drop(node, pool(), each.drop);
        EXPECT_EQ(node.owner(), &pool()) << each.y;
        EXPECT_NEAR(node.py(), each.y, 0.01);
        EXPECT_NEAR(node.z(), each.z, 0.01);
        EXPECT_THAT(game.played(), Contains(kSplash));
    }
    Role& mother = game.role("zxMother");
    game.drop(mother, pool(), {560, 235});
    EXPECT_NE(mother.owner(), &pool());

    // A ring lifts the swimmer where it is shown; the role keeps the height of its lane.
    Role& swimmer = game.role("child");
    Movable& ring = game.add("D_swimmingring", {});
    game.drop(ring, swimmer, {swimmer.cw() / 2, 60});
    ASSERT_EQ(ring.owner(), &swimmer);
    ASSERT_NE(ring.py(), 0);
    game.drop(swimmer, pool(), {2000, 20});
    ASSERT_EQ(swimmer.owner(), &pool());
    // The stored position stays on the lane at 50, while py() adds the lift of the ring.
    EXPECT_NEAR(swimmer._position.y, 50, 0.01);
    EXPECT_NEAR(swimmer.py(), 50 + ring.py(), 0.01);
}

TEST_F(Pools, WhatIsLiftedOnArrivalNeverStartsToBob) {
    for (const auto& [type, index] : {std::pair{"D_kayak", 0}, {"D_surfboard", 4}}) {
        // The wait before the first bob is random, so try often enough to meet it.
        for (int visit = 0; visit < 5; ++visit) {
            game.enter("parkwater");
            game.wait(0.4);
            Movable& node = item<Movable>(type, index);
            const Point finger = game.press(node);
            // Read after the press, so the lifting itself is not taken for movement. A bob
            // starting in the next 1.3 s would change it.
            const Point held = node.point();
            game.wait(1.3);
            EXPECT_EQ(node.point(), held) << type;
            game.up(finger);
            game.wait(0.1);
        }
    }
}

TEST_F(Pools, SlideCarriesTwoRolesAtATimeIntoThePool) {
    Item& slide = item("S_slide");
    Role& low = game.role("child");
    Role& high = game.role("adult");
    Movable& ball = game.add("D_ball", {});
    game.drop(low, slide, {500, 200});
    EXPECT_EQ(low.z(), 1600);
    game.drop(high, slide, {500, 400});
    EXPECT_EQ(high.z(), 1000);
    // Refused because both riders are still on the slide. The later drop of the ball finds the
    // slide empty, so there the angle alone turns it away.
    game.drop(ball, slide, {500, 400});
    EXPECT_NE(ball.getParent(), &slide);
    game.wait(1.7);
    for (Role* role : {&low, &high}) {
        EXPECT_EQ(role->getParent(), &pool());
        EXPECT_LT(role->px(), 2100);
        EXPECT_EQ(role->scale(), 1);
        EXPECT_EQ(role->rotate(), 0);
        EXPECT_TRUE(role->isStanding());
        EXPECT_TRUE(game.grabPoint(*role));
    }
    game.drop(ball, slide, {600, 90});  // Too flat an angle.
    EXPECT_NE(ball.getParent(), &slide);
    EXPECT_EQ(ball.scale(), 1);
}

TEST_F(Pools, RiderLeftOnTheWayIsFoundInThePool) {
    for (const auto& [ride, spot] :
         {std::pair{"S_slide", Point{500, 400}}, {"S_divingplatform", Point{250, 200}}}) {
        Role& role = game.role("child");
        const auto id = role._myInfo->id;
        game.drop(role, item(ride), spot);
        game.wait(0.3);
        // Makes sure that the restart comes in the middle of the ride; otherwise the test would
        // only see a role that had already arrived.
        ASSERT_EQ(role.getParent(), &item(ride));
        restart();
        Role& found = *byRecord(id)->asRole();
        EXPECT_EQ(found.getParent(), &pool()) << ride;
        EXPECT_LT(found.py(), 170) << ride;
        EXPECT_GT(found.z(), 1400) << ride;
        EXPECT_EQ(found.scale(), 1) << ride;
        EXPECT_TRUE(found.isStanding()) << ride;
    }
}

TEST_F(Pools, DiverCannotBeLiftedUntilItHasLanded) {
    Role& role = game.role("child");
    game.drop(role, item("S_divingplatform"), {250, 200});
    EXPECT_FALSE(game.grabPoint(role));
    game.wait(4);
    EXPECT_THAT(game.played(), Contains(26121017).Times(2));
    EXPECT_THAT(role.point(), Near(499.6, 161, 0.1));
    EXPECT_EQ(role.z(), 1445);
    EXPECT_TRUE(game.grabPoint(role));
}

TEST_F(Pools, LedgeHoldsThingsAndTurnsAwayThoseBesideIt) {
    Item& ledge = item("S_divingboard");
    Movable& ball = game.add("D_ball", {});
    game.drop(ball, ledge, {210, 150});
    EXPECT_EQ(ball.owner(), &ledge);
    // The ball's right edge ends at 200, so a ball 60 wide would have its foot at 170.
    EXPECT_THAT(footIn(ball, ledge), Near(200 - ball.cw() / 2, 175, 0.1));
    game.drop(ball, ledge, {-10, 60});
    game.wait(1);
    EXPECT_NEAR(footIn(ball, ledge).x, -60, 1);
}

TEST_F(Pools, WavesSweepFloatsToTheirFrontAndRidersSurf) {
    Movable& board = item<Movable>("D_surfboard", 4);
    Role& rider = game.role("child");
    game.drop(rider, board, {116, 30});
    game.drop(board, waves(), {400, 220});
    game.wait(2);
    // Even with the waves off, the board moves from 400 to about 616. The rider's motion here is
    // the baseline for telling surfing from calm.
    EXPECT_NEAR(board.px(), 616, 3.1);
    const Motion calm = rider.motion();

    pressStart();
    game.wait(1.5);
    EXPECT_NEAR(board.px(), 1125, 40);
    EXPECT_NEAR(board.rotate(), -10, 0.1);
    EXPECT_NE(rider.motion(), calm);
    pressStop();
    game.wait(1.5);
    EXPECT_EQ(rider.motion(), calm);
    // Stopping levels the board and calms the rider but does not bring the board back, as the
    // position after the restart shows.
    EXPECT_NEAR(board.rotate(), 0, 0.1);
    EXPECT_FALSE(game.volumeOf("26135011"));

    const auto id = board._myInfo->id;
    restart();
    EXPECT_NEAR(byRecord(id)->px(), 1125, 40);
    EXPECT_TRUE(byRecord(id)->carriesRole());
}

TEST_F(Pools, NothingThatTheWavesTossHidesTheStopButton) {
    game.drop(game.role("adult"), item("D_surfboard", 4), {116, 30});
    pressStart();
    setKnob(1);
    game.wait(2);
    // Worked out once, as nothing below scrolls the scene. The 30 steps then sample the tossed
    // things at full strength with an adult aboard.
    const Point stop = item("S_wavespool_ctr").convertToWorldSpace({160, 70});
    for (int step = 0; step < 30; ++step) {
        game.wait(kStepSeconds);
        for (const Movable* tossed : waves().heldItems()) {
            ASSERT_FALSE(tossed->getCascadeBoundingBox().contains(stop));
        }
    }
    pressStop();
    EXPECT_FALSE(game.volumeOf("26135011"));
}

TEST_F(Pools, KnobPicksTheStrengthAndWavesAreFoundRunning) {
    const auto lean = [this] { return item("D_surfboard", 4).rotate(); };
    // Setting the knob alone starts nothing, so the lean stays 0. Once started, 0.5 gives a lean
    // of -20, and 0.9 gives -30 after the restart.
    setKnob(0.5);
    game.wait(1.5);
    EXPECT_EQ(lean(), 0);
    pressStart();
    game.wait(2);
    EXPECT_THAT(game.played(), Contains(26135009));
    EXPECT_NEAR(lean(), -20, 0.1);
    setKnob(0.1);
    setKnob(0.9);  // Within the second in which the strength is not announced again.
    game.wait(1.5);
    // The quick change to 0.9 takes effect without its own sound: only the one for 0.1 is heard,
    // and the restart does not make up for it.
    EXPECT_THAT(game.played(), AllOf(Contains(26135008), Not(Contains(26135010))));

    restart();
    game.wait(2);
    EXPECT_TRUE(game.volumeOf("26135011"));
    EXPECT_THAT(game.played(), Not(Contains(26135010)));
    EXPECT_NEAR(lean(), -30, 0.1);
}

}  // namespace
}  // namespace daytrip::parkwater
