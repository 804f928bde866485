/*
 * Checks the packs' shared helpers: easing curves and ramps as plain arithmetic, then the sky, the
 * drifting sprays and the debugging aids inside a running yard. The first two need no game; the
 * others use the fixture's clock, taps and restarts, and read the sprites that result.
 */
#include "packs/common/DebugAids.h"
#include "packs/common/EasingFunctions.h"
#include "packs/common/Ramp.h"
#include "packs/common/Sprays.h"
#include "support/YardTest.h"

namespace daytrip {
namespace {

using namespace EasingFunctions;
using ::testing::ElementsAre;

TEST(Easing, EveryCurveRunsFromStartToEndThroughItsKnownMiddle) {
    const std::pair<double (*)(double, double, double, double), double> curves[] = {
        {easeLinear, 0.5},          {easeInQuad, 0.25},       {easeOutQuad, 0.75},
        {easeInSine, 0.292893},     {easeOutSine, 0.707107},  {easeInOutSine, 0.5},
        {easeInCirc, 0.133975},     {easeOutCirc, 0.866025},  {easeInOutCirc, 0.5},
        {easeInExpo, 0.03125},      {easeOutExpo, 0.96875},   {easeOutCubic, 0.875},
        {easeInBack, -0.0876975},   {easeOutBack, 1.0876975}, {easeOutBounce, 0.765625},
        {easeOutElastic, 1.015625},
    };
    for (const auto& [curve, middle] : curves) {
        // The arguments are time, start, change and duration. An exponential curve needs its start
        // pinned: 2 to the power -10 would leave it about 0.1 above 10.
        EXPECT_NEAR(curve(0, 10, 100, 4), 10, 1e-9) << middle;
        // Looser than the ends, because the middles are rounded to six digits or so, which a
        // change of 100 magnifies.
        EXPECT_NEAR(curve(2, 10, 100, 4), 10 + 100 * middle, 1e-4);
        EXPECT_NEAR(curve(4, 10, 100, 4), 110, 1e-9) << middle;
    }
    // Without a fifth argument this curve is a straight line, 8 × 0.5 = 4; the power 3 makes it 8
    // × 0.5³ = 1.
    EXPECT_DOUBLE_EQ(easeInCubic(2, 0, 8, 4), 4);
    EXPECT_DOUBLE_EQ(easeInCubic(2, 0, 8, 4, 3), 1);
}

// Size counts, not sign: 0 to -8 speeds up and has gone a quarter of the way, -2. From 8 to 0, or
// 4 to -4, it has gone three quarters.
TEST(Ramp, EasesInWhenSpeedingUpAndEndsExactly) {
    EXPECT_DOUBLE_EQ(Ramp(0, -8).advance(1), -2);
    EXPECT_DOUBLE_EQ(Ramp(8, 0).advance(1), 2);
    EXPECT_DOUBLE_EQ(Ramp(4, -4).advance(1), -2);
    EXPECT_EQ(Ramp(1, 3, 2, Ramp::Sine).advance(2.5), 3);
    // A ramp of no duration is at its end before any advance.
    EXPECT_EQ(Ramp(1, 3, 0).value(), 3);
}

using Sky = YardTest;

TEST_F(Sky, TheSunGivesWayToTheMoonWhichIsRememberedAndBack) {
    game.tap(item("S_sun"));
    EXPECT_THAT(game.played(), ElementsAre(26109063));
    EXPECT_TRUE(isNight());
    // Touches stay closed while the sky changes, for about two seconds: still at 1.95, no longer
    // at 2.05.
    game.wait(1.95);
    EXPECT_FALSE(game.grabPoint(cup()));
    game.wait(0.1);
    EXPECT_TRUE(game.grabPoint(cup()));
    EXPECT_FALSE(item("S_sun").isVisible());
    EXPECT_EQ(sprites("weather/night")[0]->opacity(), 200);

    restart();
    // Scrolls the world first, to show that the moon keeps its place on the screen.
    game.look(item("S_chair"));
    EXPECT_THAT(item("S_moon").worldpoint(), Near(640, 600, 1e-6));
    EXPECT_EQ(sprites("moon_point").size(), 6U);
    EXPECT_EQ(sprites("weather/night")[0]->opacity(), 200);
    game.tap(item("S_moon"));
    game.wait(1);
    EXPECT_THAT(item("S_sun").worldpoint(), Near(640, 600, 1e-6));
    EXPECT_EQ(sprites("moon_point").size(), 0U);
    EXPECT_EQ(sprites("sunshine1").size(), 1U);
    restart();
    EXPECT_FALSE(isNight());
}

TEST_F(Sky, AllSpraysButTheFirstComeRoundAgain) {
    const auto sprays = loadSprays(root(), {"seaside/background/spray.png", 0, 525, 550});
    // At 20 a second this is 8000 to the left, which the first spray covers without coming round.
    game.wait(400);
    EXPECT_NEAR(sprays[0]->px(), 100 - 8000, 1e-6);
    std::set<long> slots;
    for (const Ref<Sprite>& spray : std::span(sprays).subspan(1)) {
        // Rounding absorbs the drift of many small steps, and the set merges sprays that share a
        // place: 34 places from 300 to 6900 are 200 apart on average.
        slots.insert(std::lround(spray->px()));
    }
    EXPECT_EQ(slots.size(), 34U);
    EXPECT_EQ(*slots.begin(), 300);
    EXPECT_EQ(*slots.rbegin(), 6900);
}

TEST_F(Sky, TheDebuggingAidsMarkAndDump) {
    // The dump stops early: the 9 after the null is not printed.
    EXPECT_EQ(dumpTable(Value::parse(R"([1, "a", [2.5], {}, null, 9])")),
              "[ 1, a, [ 2.5, ], userdata, ]");
    // The inner call marks the whole node, 40 by 20; the outer one, given a smaller rectangle,
    // neither adds a mark nor resizes it.
    Node& marked = showHelp(showHelp(U::loadNode({40, 20}).to(root())), Rect{0, 0, 5, 5});
    ASSERT_EQ(marked.children().size(), 1U);
    EXPECT_EQ(marked.children()[0]->getBoundingBox(), Rect(0, 0, 40, 20));
    EXPECT_EQ(loadTestNode(marked, {1, 2, 3, 4}).getBoundingBox(), Rect(1, 2, 3, 4));
}

}  // namespace
}  // namespace daytrip
