// The random-play watch for what comes to rest on the floor where a child no longer sees it.

#include "game/LandingWatch.h"

#include "engine/scene/ColorBox.h"
#include "engine/scene/DrawNode.h"
#include "game/Census.h"
#include "packs/market_liner/node/world/S_land.h"
#include "support/PlayTest.h"

namespace daytrip {
namespace {

using ::testing::Contains;
using ::testing::DoubleNear;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::Not;
using ::testing::Optional;

/// More than any fall, and the bounce or hop after it, takes.
constexpr double kLandingSeconds = 3;
/// A spot of the floor with nothing near it.
constexpr Point kOpenFloor{2000, 100};
/// Wider and higher than all the floor that a thing could come out to.
constexpr double kAllTheFloor = 20000;
constexpr Color kPaint{200, 90, 60};

class TheLandingWatch : public PlayTest {
protected:
    TheLandingWatch() : PlayTest("parkadven") {}

    /// Lands the node at the spot of its floor, from above.
    void land(Movable& node, Point spot) {
        node.py(spot.y + 300);
        MivoTool::placeNodeToFloor(&node, {.pos = spot});
        game.wait(kLandingSeconds);
    }
};

/// A ball bounces for a while after its fall has ended, and shows above a board while it does. The
/// floor is narrowed to a line along the spot, all of it behind the board, so that the ball cannot
/// come out from behind it.
TEST_F(TheLandingWatch, JudgesABallBehindABoardOnceItsBounceHasEnded) {
    const LandingWatch landings(game);
    Movable& ball = game.add("D_ball", {});
    Node& floor = *ball.getParent();
    land(ball, kOpenFloor);
    ASSERT_THAT(landings.hidden(), IsEmpty());

    const Rect box = ball.getBoundingBox();
    const double x = kOpenFloor.x;
    const double y = kOpenFloor.y;
    MivoTool::mainLayer()._poly = {{x - kAllTheFloor, y - 1},
                                   {x + kAllTheFloor, y - 1},
                                   {x + kAllTheFloor, y},
                                   {x - kAllTheFloor, y}};
    make<ColorBox>(Size{2 * kAllTheFloor, kAllTheFloor}, kPaint)
        .to(floor)
        .anchor(0.5, 1)
        .p({box.center().x, box.y + box.height * 0.85})
        .z(1e6);
    land(ball, kOpenFloor);
    ASSERT_EQ(ball.getBoundingBox(), box);
    EXPECT_THAT(shareCovered(game, ball), Optional(Ge(kMostlyCovered)));
    EXPECT_THAT(landings.hidden(), Contains(HasSubstr("covered: D_ball")));
}

/// A coin that carries a stroke of paint over all the floor lands in front of a cup. The host
/// judges what covers a thing by its pictures and fills, not by strokes, and so leaves the cup
/// where it lay: only the watch can tell.
TEST_F(TheLandingWatch, SeesWhatALandingCoversWhereItLay) {
    const LandingWatch landings(game);
    Movable& cup = game.add("D_cup", {});
    land(cup, kOpenFloor);
    Movable& coin = game.add("D_coin", {});
    make<DrawNode>().to(coin).drawDot(coin.center(), kAllTheFloor, kPaint);
    land(coin, kOpenFloor - Point{0, coin.ch() / 2});
    ASSERT_LT(coin.py(), cup.py());
    EXPECT_THAT(landings.hidden(), Contains(HasSubstr("covered: D_cup")));
    EXPECT_THAT(landings.hidden(), Not(Contains(HasSubstr("covered: D_coin"))));
}

/// A cup that a patch of paint came to cover as it lay, with nothing landing, and then a coin that
/// lands beside it, or half in front of it, and hides a little or a good part of it but not most:
/// the host leaves the cup where it lies, as the coin is not what hides it, and the watch does not
/// take the coin for what hid it.
class BesideWhatWasCovered : public TheLandingWatch,
                             public ::testing::WithParamInterface<double> {};

TEST_P(BesideWhatWasCovered, LeavesItToWhatCoveredItBefore) {
    const LandingWatch landings(game);
    Movable& cup = game.add("D_cup", {});
    land(cup, kOpenFloor);
    const Rect box = cup.getBoundingBox();
    make<ColorBox>(Size{box.width * 1.2, box.height * 1.2}, kPaint)
        .to(*cup.getParent(), 1e6)
        .p(box.center());
    ASSERT_THAT(shareCovered(game, cup), Optional(Ge(kMostlyCovered)));
    const Point rests = cup.point();
    Movable& coin = game.add("D_coin", {});
    land(coin, kOpenFloor + Point{cup.cw() * GetParam(), -coin.ch() / 2});
    ASSERT_TRUE(coin.getBoundingBoxWorld().intersects(cup.getBoundingBoxWorld()));
    EXPECT_EQ(cup.point(), rests);
    EXPECT_THAT(landings.hidden(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BesideOrHalfInFront, BesideWhatWasCovered, ::testing::Values(0.5, 0.3));

/// A ride that holds the view still, as the liner's observation deck does up in the sky, leaves a
/// cup that lands far off out of sight only until it brings the view back; it is judged then, and
/// found behind a stroke of paint.
TEST_F(TheLandingWatch, WaitsWhileARideHoldsTheViewStill) {
    const LandingWatch landings(game);
    WorldRoot& root = MivoTool::rootNode();
    const double minX = root.minX;
    root.minX = root.maxX = root.px();
    Movable& cup = game.add("D_cup", {});
    const Point farOff = kOpenFloor + Point{2 * V::w(), 0};
    make<DrawNode>()
        .to(*cup.getParent(), 1e6)
        .drawDot(farOff + Point{0, cup.ch() / 2}, cup.ch(), kPaint);
    land(cup, farOff);
    EXPECT_THAT(landings.hidden(), IsEmpty());

    root.minX = minX;
    game.wait(kLandingSeconds);
    EXPECT_THAT(landings.hidden(), Contains(HasSubstr("covered: D_cup")));
}

/// The quay slides away with all that it holds as the liner sets off, and back as it comes home: a
/// cup that comes to rest on it out of every view is judged only once it is back, and then found
/// behind a stroke of paint.
class OnTheSlidingQuay : public PlayTest {
protected:
    OnTheSlidingQuay() : PlayTest("liner") {}
};

TEST_F(OnTheSlidingQuay, WaitsForWhatItCarriesOutOfSightToComeBack) {
    const LandingWatch landings(game);
    Node& quay = item<liner::S_land>();
    const Point home = quay.point();
    quay.p(home - Point{3 * V::w(), 0});
    Movable& cup = game.add("D_cup", {});
    const Point spot{500, 100};
    cup.changeParent(quay).p(spot + Point{0, 300});
    ASSERT_EQ(&MivoTool::mainLayer().getFloorNode(&cup), &quay);
    make<DrawNode>().to(quay, 1e6).drawDot(spot + Point{0, cup.ch() / 2}, cup.ch(), kPaint);
    MivoTool::placeNodeToFloor(&cup, {.pos = spot});
    game.wait(kLandingSeconds);
    ASSERT_EQ(cup.point(), spot);
    EXPECT_THAT(landings.hidden(), IsEmpty());

    quay.p(home);
    game.wait(kLandingSeconds);
    EXPECT_THAT(landings.hidden(), Contains(HasSubstr("covered: D_cup")));
}

/// What lies partly beyond the world's end, where the view cannot go, is not seen there.
class AtTheWorldsEnd : public PlayTest, public ::testing::WithParamInterface<double> {
protected:
    AtTheWorldsEnd() : PlayTest("parkadven") {}
};

TEST_P(AtTheWorldsEnd, WhatLiesBeyondItCountsAsCovered) {
    const double beyond = GetParam();
    Movable& cup = game.add("D_cup", {});
    Node& floor = *cup.getParent();
    const double end = floor.convertToNodeSpace(MivoTool::rootNode().convertToWorldSpace({})).x;
    cup.p({end + cup.getBoundingBox().width * (0.5 - beyond), kOpenFloor.y});
    EXPECT_THAT(shareCovered(game, cup), Optional(DoubleNear(beyond, 0.1)));
}

INSTANTIATE_TEST_SUITE_P(, AtTheWorldsEnd, ::testing::Values(0.4, 0.9));

/// The ski resort lifts its world as the view climbs its slope: a thing far up or down the slope
/// is measured as the view that a child scrolls to shows it.
class OnTheSlope : public PlayTest {
protected:
    OnTheSlope() : PlayTest("skiresort") {}
};

TEST_F(OnTheSlope, WhatLiesFarUpOrDownItIsMeasuredAsTheViewThatReachesItShowsIt) {
    WorldRoot& root = MivoTool::rootNode();
    const struct {
        double view;
        Point spot;
    } cases[] = {{root.minX, {1806, 1054}}, {root.maxX, {4000, 300}}};
    Movable& cup = game.add("D_cup", {});
    for (const auto& [view, spot] : cases) {
        root.scrollTo(view);
        game.wait(0.1);
        cup.p(spot);
        ASSERT_FALSE(Rect(0, 0, V::w(), V::h()).intersects(cup.getBoundingBoxWorld()));
        EXPECT_THAT(shareCovered(game, cup), Optional(Lt(0.25))) << spot.x << " " << spot.y;
    }
}

/// The water park lowers its world as the view nears the wave pool. A balloon weight at the
/// screen's foot there, cut off by a few pixels, shows in the view as it is, but the views that
/// centre it or bring it nearer either edge leave it below the screen: it is measured as it shows.
class AtTheWavePool : public PlayTest {
protected:
    AtTheWavePool() : PlayTest("parkwater") {}
};

TEST_F(AtTheWavePool, WhatTheViewAsItIsShowsBestIsMeasuredThere) {
    MivoTool::rootNode().scrollTo(-4400);
    game.wait(1);
    Movable& weight = game.add("D_balloonFocus", {});
    weight.p({5640, 216});
    const Rect box = weight.getBoundingBoxWorld();
    ASSERT_LT(box.y, 0);
    ASSERT_GT(box.top(), 0);
    EXPECT_THAT(shareCovered(game, weight), Optional(Lt(0.25)));
}

}  // namespace
}  // namespace daytrip
