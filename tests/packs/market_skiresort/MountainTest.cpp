/*
 * Exercises the outdoor part of the ski resort: scrolling and the view's height, night, falls,
 * storms, snowflakes, the aurora and the snow cannon. Much of it depends on where the root is
 * scrolled, so the fixture's scrollTo() also lets one step pass, in which whatever follows the
 * root catches up. Timed effects are checked by waiting whole steps or a little longer than a fade
 * takes. Sounds are collected with played(), which is called once beforehand to discard older
 * ones.
 */
#include "host/bridge/Bridge.h"
#include "packs/market_skiresort/layer/MainLayer.h"
#include "support/PlayTest.h"

namespace daytrip::skiresort {
namespace {

using ::testing::Contains;
using ::testing::Not;

class Mountain : public PlayTest {
protected:
    Mountain() : PlayTest("skiresort") {}

    static WorldRoot& root() { return MivoTool::rootNode(); }
    void scrollTo(double x) {
        root().scrollTo(x);
        game.wait(kStepSeconds);
    }
};

TEST_F(Mountain, TheViewFollowsTheSlopeAndHidesTheAdvertOverIt) {
    const struct {
        double rootX;
        double carrierY;
        bool advert;
    } cases[] = {{-4590, 0, true},         {-2689, 0, true},        {-2688, -0.372, false},
                 {-1689, -372.487, false}, {-810, -699.903, false}, {-809, -699.903, true},
                 {0, -699.903, true}};
    for (const auto& [rootX, carrierY, advert] : cases) {
        SCOPED_TRACE(rootX);
        scrollTo(rootX);
        EXPECT_NEAR(mainLayer()._emptyNode->py(), carrierY, 0.001);
        EXPECT_EQ(game.host().bridge().advert(), advert);
        // The listener stays at the middle of the view: with the root at -1689 it is at x 640 +
        // 1689 = 2329 and y 372.487.
        EXPECT_THAT(game.host().globals().listener, Near(640 - rootX, -carrierY, 0.001));
        EXPECT_THAT(root()._fixedNode->worldpoint(), Near(0, 0, 1e-6));
    }
}

TEST_F(Mountain, TheSunBringsANightThatLastsOverARestart) {
    EXPECT_TRUE(game.volumeOf("bgm29001"));
    scrollTo(-3300);
    game.wait(0.1);
    game.tap(item("S_sun"));
    game.wait(2.1);
    EXPECT_EQ(mainLayer()._nightMask->opacity(), 50);
    restart();
    // Ends the test if the list is shorter, since the next line reads its sixth entry.
    ASSERT_EQ(mainLayer()._nightBg.size(), 6U);
    EXPECT_EQ(mainLayer()._nightBg[5]->opacity(), 200);
}

TEST_F(Mountain, SnowMufflesALandingButTheHouseFloorDoesNot) {
    Movable& cup = game.add("D_cup", {{"tag", 3}});
    const auto soundsOfFall = [&](Point from) {
        game.drop(cup, root(), from);
        // Throws away what the drop itself sounded like, so that the returned list holds the fall
        // and landing alone.
        game.played();
        game.wait(0.7);
        return game.played();
    };
    const std::vector<int> onSnow = soundsOfFall({4780, 340});
    // The same sound occurs indoors as well, so its presence proves nothing; it is the count of
    // two, and the lack of the put-down sound, that marks snow.
    EXPECT_EQ(std::ranges::count(onSnow, 26101004), 2);
    EXPECT_THAT(onSnow, Not(Contains(sfx::kPutDown.number)));
    const std::vector<int> indoors = soundsOfFall({60, 1100});
    EXPECT_EQ(std::ranges::count(indoors, 26101004), 1);
    EXPECT_THAT(indoors, Contains(sfx::kPutDown.number));
}

TEST_F(Mountain, AFallTakesItsTimeAndWhistlesOnlyWhenLong) {
    const struct {
        double height;
        double timeFactor;
        double seconds;
        bool whistles;
    } cases[] = {
        {150, 1, 0.25, false}, {600, 1, 1, true}, {400, 0.5, 1.0 / 3, true}, {-80, 9, 0.1, false}};
    constexpr Point kLanding{4900, 100};
    Movable& cup = game.add("D_cup", {{"tag", 3}});
    for (const auto& [height, timeFactor, seconds, whistles] : cases) {
        SCOPED_TRACE(height);
        cup.placeNode(root(), {.pos = kLanding + Point{0, height}});
        game.played();
        EXPECT_NEAR(*MivoTool::placeNodeToFloor(&cup, {.pos = kLanding, .timeFactor = timeFactor}),
                    seconds, 1e-6);
        EXPECT_EQ(std::ranges::count(game.played(), 26101020), whistles);
        // The cup is down by now but stays locked for a moment; 0.3 s after landing it must be
        // free.
        game.wait(seconds + 0.1);
        EXPECT_TRUE(cup._ignoreTouch);
        game.wait(0.2);
        EXPECT_FALSE(cup._ignoreTouch);
        EXPECT_THAT(cup.point(), Near(4900, 100, 1e-6));
    }
}

TEST_F(Mountain, AForcedPlacingIsSavedButNeitherFallsNorUnlocks) {
    Movable& cup = game.add("D_cup", {{"tag", 3}});
    const auto id = cup._myInfo->id;
    cup.placeNode(root(), {.pos = {4900, 400}});
    // The last argument forces the placing: the new place goes into the record while the node
    // stays at y 400 and locked. The restart then builds it from the record, at y 100.
    MivoTool::placeNodeToFloor(&cup, {.pos = {4900, 100}}, true);
    game.wait(1);
    EXPECT_THAT(cup.point(), Near(4900, 400, 1e-6));
    EXPECT_TRUE(cup._ignoreTouch);
    restart();
    EXPECT_THAT(byRecord(id)->point(), Near(4900, 100, 1e-6));
}

TEST_F(Mountain, ReversingAScrollLeavesOneCycleAndNoBoundIsReached) {
    scrollTo(-100);
    Node& driver = U::loadNode().to(mainLayer());
    MivoTool::sceneMove(driver, 1);
    // Has to replace the cycle started just before. If both ran, they would pull against each
    // other and the distances below would not come out.
    MivoTool::sceneMove(driver, -1);
    game.wait(4 * kStepSeconds);
    // Four steps of 15 from -100.
    EXPECT_EQ(root().px(), -40);
    game.wait(0.5);
    // Two more steps lead to -10. Another 15 would pass 0, so the scroll ends short of the bound.
    EXPECT_EQ(root().px(), -10);
    EXPECT_FALSE(MivoTool::rules().moveNode);
}

TEST_F(Mountain, AScrollEndsWithItsNodeAndWithItsScene) {
    // Holds the cat near the right edge of the screen for ten steps and returns how far the root
    // moved. A single cycle makes 10 * 15 = 150; one left over from before would change that
    // figure.
    const auto carryToTheEdge = [this] {
        game.press(item("D_cat"));
        game.move({1270, 600});
        const double before = root().px();
        game.wait(10 * kStepSeconds);
        return root().px() - before;
    };
    Node& driver = U::loadNode().to(mainLayer());
    MivoTool::sceneMove(driver, 1);
    driver.remove();
    EXPECT_EQ(carryToTheEdge(), -150);
    // Brings the cat back from the edge and lets go, so that the second round starts with nothing
    // held.
    game.move({640, 200});
    game.up({640, 200});
    MivoTool::sceneMove(U::loadNode().to(mainLayer()), 1);
    reenter();
    EXPECT_EQ(carryToTheEdge(), -150);
}

TEST_F(Mountain, StormsTakeTurnsWithTwoWindsAndKeepOffTheHouse) {
    std::vector<int> winds;
    for (int i = 0; i < 3; ++i) {
        game.played();
        game.wait(5);
        std::ranges::copy_if(game.played(), std::back_inserter(winds),
                             [](int id) { return id / 1000 == 26141; });
        ASSERT_EQ(sprites("snowstorm").size(), 1U);
        EXPECT_GE(sprites("snowstorm")[0]->px(), 1380);
    }
    EXPECT_EQ(winds, (std::vector{26141002, 26141022, 26141002}));
}

TEST_F(Mountain, AStormChillsAtMostSevenAndNobodyInTheHotSpring) {
    // With the house in view every storm stands at x 1380 to 1430 and covers these places.
    Role& bather = game.role("child");
    game.drop(bather, item("S_hotspring"), {220, 60});
    ASSERT_EQ(bather.owner(), &item("S_hotspring"));
    const auto shivers = [](const Role* role) { return role->motion() == Motion::Shiver; };
    const auto awaitStorm = [this] {
        // At 0 the house is in view, which fixes where the storm appears. If one is already there,
        // the loop ends at once.
        scrollTo(0);
        while (sprites("snowstorm").empty()) {
            game.wait(kStepSeconds);
        }
    };
    std::vector<Role*> crowd;
    // Tops the crowd up to the given number, all at one place in the storm's reach, and keeps
    // those already there.
    const auto gather = [&](int count) {
        while (std::ssize(crowd) < count) {
            crowd.push_back(&game.role("adult"));
            crowd.back()->placeNode(root(), {.pos = {1400, 800}});
        }
    };
    gather(1);
    awaitStorm();
    EXPECT_TRUE(shivers(crowd[0]));
    EXPECT_FALSE(shivers(&bather));
    // Lets the first storm pass; otherwise awaitStorm() would return with that one, which came
    // before the crowd had grown.
    game.wait(4);
    gather(9);
    awaitStorm();
    EXPECT_EQ(std::ranges::count_if(crowd, shivers), 7);
}

TEST_F(Mountain, FlakesFallBeyondTheHouseAndDoNotPileUp) {
    game.wait(40);
    const std::vector<Sprite*> flakes = sprites("background/1.png");
    // The lower bound shows that flakes keep coming, the upper one that old ones are removed
    // during the 40 seconds.
    EXPECT_GT(flakes.size(), 150U);
    EXPECT_LT(flakes.size(), 450U);
    EXPECT_GT(std::ranges::min(flakes, {}, [](Sprite* flake) { return flake->px(); })->px(), 1280);
}

TEST_F(Mountain, FlakesSortThemselvesAgainstANodeThatIsNearEnough) {
    // Against a node at z 40 the flake takes 39 if the node is low, at y -500, and 41 if it is
    // high, at y 500. The node at x 1099 is too far off, so the flake keeps its own zOrder of 7.
    for (const auto& [point, z] :
         {std::pair{Point{100, -500}, 39}, {{100, 500}, 41}, {{1099, 0}, 7}}) {
        Node& layer = U::loadNode().to(root());
        Node& post = U::loadNode().to(layer, 40).p(point);
        loadSnows(
            &layer,
            {.zOrder = 7, .checkZNodes = {post}, .roundNum = 1, .offset1 = 100, .offset2 = 100});
        ASSERT_EQ(layer.childrenOf<Sprite>().size(), 1U);
        EXPECT_EQ(layer.childrenOf<Sprite>()[0]->z(), z);
    }
}

TEST_F(Mountain, TheAuroraStreamsAndFreeBalloonsSink) {
    Movable& balloon = game.add("D_ballon", {{"tag", 10}});
    const double before = balloon.py();
    mainLayer().loadAurora();
    mainLayer().skyNodeMove(true);
    game.wait(2);
    game.draw();
    // Two seconds at 25 per second.
    EXPECT_NEAR(balloon.py(), before - 50, 1e-6);
    ASSERT_EQ(sprites("aurora").size(), 7U);
    EXPECT_NEAR(sprites("aurora")[0]->programFloat("u_offY"), 0.125, 0.002);
}

TEST_F(Mountain, TheSnowCannonBlowsUntilItIsSwitchedOff) {
    EXPECT_FALSE(particles("snowmaker")[0]->isActive());
    game.tap(item("S_snowmaker"));
    restart();
    EXPECT_TRUE(particles("snowmaker")[0]->isActive());
    // After the restart the snow on the ground is there in full, with no fade; after switching off
    // it needs the 2.1 s below to vanish.
    EXPECT_EQ(mainLayer()._groundSnows[2]->opacity(), 255);
    game.tap(item("S_snowmaker"));
    game.wait(2.1);
    EXPECT_EQ(mainLayer()._groundSnows[2]->opacity(), 0);
}

TEST_F(Mountain, NothingIsLostBehindTheSnowCannon) {
    Movable& ball = game.add("D_snowball", {{"tag", 0}});
    for (const Point place : {Point{4380, 130}, {4330, 160}, {4352, 20}}) {
        game.drop(ball, root(), place);
        game.wait(1);
        // Ends the test if the ball is out of reach, because the next round has to pick up the
        // same ball.
        ASSERT_TRUE(game.grabPoint(ball));
        EXPECT_GT(ball.getBoundingBoxWorld().center().x,
                  item("S_snowmaker").getBoundingBoxWorld().right());
    }
}

TEST_F(Mountain, GearGoesBackWhereItHungInTheIgloo) {
    for (const char* type : {"D_snowboard", "D_skidouble_plate", "D_skistick", "D_headgear"}) {
        SCOPED_TRACE(type);
        auto& gear = item<Movable>(type);
        Item& shelf = *gear.owner();
        // Measured relative to the shelf before the gear is moved, so it can serve as the drop
        // point later, wherever the view has scrolled.
        const Point home = footIn(gear, shelf);
        game.drop(gear, root(), {4850, 40});
        game.wait(0.5);
        // Makes sure that the gear really left, or its being on the shelf at the end would prove
        // nothing.
        ASSERT_NE(gear.owner(), &shelf);
        game.drop(gear, shelf, home);
        EXPECT_EQ(gear.owner(), &shelf);
        EXPECT_THAT(footIn(gear, shelf), Near(home.x, home.y, 3));
    }
}

}  // namespace
}  // namespace daytrip::skiresort
