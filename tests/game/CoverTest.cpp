// What falls to the floor behind a loose thing stays where a child sees it and a finger gets it.

#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/TiledSprite.h"
#include "game/Census.h"
#include "game/LandingWatch.h"
#include "host/world/Hiding.h"
#include "packs/market_liner/node/deck/S_spotlights.h"
#include "packs/market_liner/node/world/S_land.h"
#include "support/PlayTest.h"

namespace daytrip {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// What a child may drop on the chest; all are smaller than it. A ball bounces as it lands.
constexpr std::string_view kSmallThings[] = {"D_cup", "D_crystalball", "D_coin", "D_glasses",
                                             "D_ball"};
/// More than any fall, and the hop out in front after it, takes.
constexpr double kLandingSeconds = 3;
/// Wider than any floor, and a screen's width, around a spot of it.
constexpr double kAllTheFloor = 20000;

Node& root() {
    return MivoTool::rootNode();
}

/// A place with the closed chest on its floor.
class ClosedChest : public PlayTest, public ::testing::WithParamInterface<std::string> {
protected:
    ClosedChest() : PlayTest(GetParam()) {}

    Movable& chest() const { return item<Movable>("D_carnival_cabinetbox"); }
};

TEST_P(ClosedChest, WhatIsDroppedOnItLandsInFrontOfItInSightAndReach) {
    ASSERT_EQ(chest()._status, 1);
    for (const std::string_view type : kSmallThings) {
        Movable& thing = game.add(type, {});
        game.drop(thing, chest(), chest().center());
        game.wait(kLandingSeconds);
        ASSERT_EQ(thing.getParent(), &MivoTool::mainLayer().getFloorNode(&thing)) << type;
        EXPECT_LT(footIn(thing, root()).y, footIn(chest(), root()).y) << type;
        game.look(thing);
        EXPECT_TRUE(game.grabPoint(thing)) << type;
        EXPECT_LT(shareCovered(game, thing).value_or(1), 0.25) << type;
        thing.remove();
    }
}

/// At the floor's front edge there is no room in front of the chest: what lands behind it is drawn
/// in front of it, not level with it, where the order in which they came to the floor would decide.
TEST_P(ClosedChest, WhatLandsBehindItAtTheFloorsFrontEdgeIsDrawnInFrontOfIt) {
    Node& floor = MivoTool::mainLayer().getFloorNode(&chest());
    const Point home = chest().point();
    chest().py(home.y - 1000);
    const Point edge = MivoTool::getFloorPoint(chest());
    chest().p(home);
    chest().placeFloor(edge);
    game.wait(kLandingSeconds);
    ASSERT_EQ(chest().getParent(), &floor);
    for (const std::string_view type : {"D_coin", "D_cup"}) {
        Movable& thing = game.add(type, {});
        game.drop(thing, chest(), chest().center());
        game.wait(kLandingSeconds);
        ASSERT_EQ(thing.getParent(), &floor) << type;
        const bool inFront =
            footIn(thing, root()).y < footIn(chest(), root()).y - 0.5 || thing.z() > chest().z();
        EXPECT_TRUE(inFront) << type << " at depth " << thing.z() << " by the chest's "
                             << chest().z();
        EXPECT_LT(shareCovered(game, thing).value_or(1), 0.25) << type;
        thing.remove();
    }
}

INSTANTIATE_TEST_SUITE_P(, ClosedChest,
                         ::testing::Values("parkadven", "parkcomplex", "seaside", "skiresort"));

class InTheAdventurePark : public PlayTest {
protected:
    InTheAdventurePark() : PlayTest("parkadven") {}

    Node& chestsFloor() {
        return MivoTool::mainLayer().getFloorNode(&item<Movable>("D_carnival_cabinetbox"));
    }
    /// A cup let go on open floor in sight, once it has landed.
    Movable& cupAtRest() {
        Movable& cup = game.add("D_cup", {});
        game.drop(cup, chestsFloor(), chestsFloor().convertToNodeSpace({400, 120}));
        game.wait(kLandingSeconds);
        return cup;
    }
    /// Paints over the left of a thing on the floor till the host's measure finds `share` of it
    /// hidden, or just over: a band over the left short of it, and beside it a strip down from the
    /// top.
    static void paintOverTheLeft(Movable& thing, double share) {
        Node& floor = *thing.getParent();
        const Rect box = thing.getBoundingBox();
        const double tall = box.height * 1.2;
        Sprite& band = make<ColorBox>(Size{1, tall}, kBlack).to(floor, 1e6).anchor(0, 0);
        band.p({box.x, box.y - 2});
        double width = 1;
        for (; width + 1 < box.width; ++width) {
            band.contentSize({width + 1, tall});
            if (shareHidden(thing) >= share) {
                band.contentSize({width, tall});
                break;
            }
        }
        Sprite& strip = make<ColorBox>(Size{2, 0.1}, kBlack).to(floor, 1e6).anchor(0, 1);
        strip.p({box.x + width, box.top() + 2});
        for (double height = 0.1; height < tall && shareHidden(thing) < share; height += 0.25) {
            strip.contentSize({2, height});
        }
    }
};

TEST_F(InTheAdventurePark, WhatShowsMoreThanAQuarterBehindTheChestStaysWhereItFell) {
    Movable& chest = item<Movable>("D_carnival_cabinetbox");
    Movable& cup = game.add("D_cup", {});
    game.drop(cup, chest, {chest.cw() / 2, chest.ch() * 0.9});
    game.wait(kLandingSeconds);
    EXPECT_GT(footIn(cup, root()).y, footIn(chest, root()).y);
    EXPECT_THAT(shareCovered(game, cup), ::testing::Optional(::testing::Lt(kMostlyCovered)));
}

/// A coin dropped where the chest, let go higher up a moment before, comes down in front of it: the
/// coin would be hidden as soon as the chest lands, and so it comes out in front of it.
TEST_F(InTheAdventurePark, WhatLandsWhereAFallingChestComesDownComesOutInFrontOfIt) {
    Movable& chest = item<Movable>("D_carnival_cabinetbox");
    Movable& coin = game.add("D_coin", {});
    Node& floor = MivoTool::mainLayer().getFloorNode(&chest);
    ASSERT_EQ(chest.getParent(), &floor);
    const Point spot = chest.point();
    const Point behind = footIn(chest, floor) + Point{0, 10};
    chest.py(spot.y + 300);
    MivoTool::placeNodeToFloor(&chest, {.pos = spot});
    game.drop(coin, floor, behind);
    game.wait(kLandingSeconds);
    ASSERT_FALSE(chest.isFalling());
    ASSERT_EQ(coin.getParent(), &floor);
    EXPECT_LT(footIn(coin, root()).y, footIn(chest, root()).y);
    EXPECT_TRUE(game.grabPoint(coin));
    EXPECT_LT(shareCovered(game, coin).value_or(1), 0.25);
}

class OnTheSkiSlope : public PlayTest {
protected:
    OnTheSkiSlope() : PlayTest("skiresort") {}
};

/// At the foot of the slope, near the lodge, a coin lies below the screen's foot in the view
/// centred on it; scrolled to have it nearer the screen's left edge, the view has climbed less and
/// the world sits higher, and a child sees it there: it stays where it fell.
TEST_F(OnTheSkiSlope, WhatOnlyAViewNearTheScreensEdgeShowsStaysWhereItFell) {
    WorldRoot& root = MivoTool::rootNode();
    const Point spot{1500, 600};
    Movable& coin = game.add("D_coin", {});
    coin.changeParent(root).p(spot + Point{0, 200});
    MivoTool::placeNodeToFloor(&coin, {.pos = spot});
    game.wait(kLandingSeconds);
    ASSERT_EQ(coin.getParent(), &root);
    EXPECT_LT((coin.point() - spot).length(), 1);
    EXPECT_LT(shareCovered(game, coin).value_or(1), 0.25);
}

/// A coin left below every view by the lodge's front edge, and another landing on it that hides
/// none of it: the one that lay there is not moved for the landing, which is no cause of its being
/// out of sight.
TEST_F(OnTheSkiSlope, WhatLiesBelowEveryViewIsNotMovedForALandingThatHidesNoneOfIt) {
    WorldRoot& root = MivoTool::rootNode();
    const Point below{1000, 10};
    Movable& lying = game.add("D_coin", {});
    lying.changeParent(root).p(below);
    const Rect box = lying.getBoundingBox();
    Movable& coin = game.add("D_coin", {});
    coin.changeParent(root).p(below + Point{box.width * 0.9, 200});
    MivoTool::placeNodeToFloor(&coin, {.pos = below + Point{box.width * 0.9, 0}});
    game.wait(kLandingSeconds);
    EXPECT_EQ(lying.point(), below);
}

/// A game that ends while a coin falls behind the chest has saved it where it would land: it comes
/// back there, and out in front of the chest, as if it had landed.
TEST_F(InTheAdventurePark, WhatWasSavedFallingBehindTheChestComesBackInFrontOfIt) {
    Movable& chest = item<Movable>("D_carnival_cabinetbox");
    Node& floor = MivoTool::mainLayer().getFloorNode(&chest);
    Movable& coin = game.add("D_coin", {});
    coin.changeParent(floor).p(footIn(chest, floor) + Point{0, 400});
    MivoTool::placeNodeToFloor(&coin, {.pos = footIn(chest, floor) + Point{0, 10}});
    game.wait(0.1);
    ASSERT_TRUE(coin.isFalling());
    const std::int64_t id = coin._myInfo->id;
    restart();
    Movable* back = byRecord(id);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->getParent(), &MivoTool::mainLayer().getFloorNode(back));
    game.wait(kLandingSeconds);
    Movable& chestBack = item<Movable>("D_carnival_cabinetbox");
    EXPECT_LT(footIn(*back, root()).y, footIn(chestBack, root()).y);
    game.look(*back);
    EXPECT_TRUE(game.grabPoint(*back));
    EXPECT_LT(shareCovered(game, *back).value_or(1), 0.25);
}

/// The night's darkness lies over all the world alike: it hides nothing, however dark it is.
TEST_F(InTheAdventurePark, NothingIsHiddenByTheNightsDarkness) {
    Movable& cup = game.add("D_cup", {});
    Node& floor = MivoTool::mainLayer().getFloorNode(&cup);
    game.drop(cup, floor, floor.convertToNodeSpace({400, 120}));
    game.wait(kLandingSeconds);
    ASSERT_LT(shareHidden(cup), 0.25);
    MivoTool::rootNode()._mask->opacity(230);
    EXPECT_LT(shareHidden(cup), 0.25);
}

/// The chest set down just in front of a toy that rests on the floor would hide it: the toy comes
/// out in front of it.
TEST_F(InTheAdventurePark, WhatTheChestIsSetDownInFrontOfComesOutInFrontOfIt) {
    Movable& chest = item<Movable>("D_carnival_cabinetbox");
    Node& floor = MivoTool::mainLayer().getFloorNode(&chest);
    const Point spot = floor.convertToNodeSpace({400, 120});
    const Point home = footIn(chest, floor);
    for (const std::string_view type : {"D_cup", "D_coin"}) {
        game.drop(chest, floor, home);
        game.wait(kLandingSeconds);
        Movable& thing = game.add(type, {});
        game.drop(thing, floor, spot);
        game.wait(kLandingSeconds);
        ASSERT_EQ(thing.getParent(), &floor) << type;
        ASSERT_LT(shareCovered(game, thing).value_or(1), 0.25) << type;
        game.drop(chest, floor, footIn(thing, floor) - Point{0, 10});
        game.wait(kLandingSeconds);
        ASSERT_EQ(chest.getParent(), &floor) << type;
        EXPECT_LT(footIn(thing, root()).y, footIn(chest, root()).y) << type;
        game.look(thing);
        EXPECT_TRUE(game.grabPoint(thing)) << type;
        EXPECT_LT(shareCovered(game, thing).value_or(1), 0.25) << type;
        thing.remove();
    }
}

/// A toy that has come to be mostly hidden as it rests, here under a patch of paint as it might be
/// behind a fountain whose water has risen, comes out all the same when the chest is set down in
/// front of it and hides it by itself.
TEST_F(InTheAdventurePark, WhatIsAlreadyHiddenComesOutWhenTheChestIsSetDownBesideIt) {
    Movable& chest = item<Movable>("D_carnival_cabinetbox");
    Node& floor = MivoTool::mainLayer().getFloorNode(&chest);
    Movable& cup = game.add("D_cup", {});
    game.drop(cup, floor, floor.convertToNodeSpace({400, 120}));
    game.wait(kLandingSeconds);
    const Rect box = cup.getBoundingBoxWorld();
    Sprite& water = D::img("common/cabinetbox/1_1.png").to(floor, 1e6).anchor(0.5, 0);
    water.p(footIn(cup, floor) - Point{0, 4})
        .scale(box.width * 1.3 / water.cw(), box.height * 1.3 / water.ch());
    ASSERT_GT(shareCovered(game, cup).value_or(0), kMostlyCovered);
    game.drop(chest, floor, footIn(cup, floor) - Point{0, 10});
    game.wait(kLandingSeconds);
    ASSERT_EQ(chest.getParent(), &floor);
    EXPECT_LT(shareCovered(game, cup).value_or(1), 0.25);
    game.look(cup);
    EXPECT_TRUE(game.grabPoint(cup));
}

/// A cup with its left side hidden already, and then its right side by a cup that lands just in
/// front of it: it comes out, though neither hides most of it alone.
TEST_F(InTheAdventurePark, WhatALandingLeavesMostlyHiddenComesOut) {
    Node& floor = chestsFloor();
    Movable& cup = cupAtRest();
    const Rect box = cup.getBoundingBox();
    make<ColorBox>(Size{box.width * 0.5, box.height * 1.2}, kBlack)
        .to(floor, 1e6)
        .anchor(1, 0)
        .p({box.x + box.width * 0.45, box.y - 2});
    ASSERT_LT(shareCovered(game, cup).value_or(1), 0.5);
    const Point rests = cup.point();
    Movable& other = game.add("D_cup", {});
    other.changeParent(floor).p(rests + Point{box.width * 0.45, 300});
    MivoTool::placeNodeToFloor(&other, {.pos = rests + Point{box.width * 0.45, -3}});
    game.wait(kLandingSeconds);
    EXPECT_NE(cup.point(), rests);
    EXPECT_LT(shareCovered(game, cup).value_or(1), 0.5);
}

/// A cup that lands two thirds covered, as the host's grid measures it, comes out: the grid can
/// differ from the drawn frame by a tenth where things crowd, and a child takes a thing that shows
/// a quarter of itself for gone.
TEST_F(InTheAdventurePark, WhatLandsTwoThirdsCoveredComesOut) {
    Movable& cup = cupAtRest();
    paintOverTheLeft(cup, 0.66);
    ASSERT_THAT(shareHidden(cup), ::testing::AllOf(::testing::Ge(0.66), ::testing::Lt(0.7)));
    const Point rests = cup.point();
    cup.py(rests.y + 300);
    MivoTool::placeNodeToFloor(&cup, {.pos = rests});
    game.wait(kLandingSeconds);
    EXPECT_NE(cup.point(), rests);
    EXPECT_LT(shareHidden(cup), kMostlyHidden);
}

/// A cup that lies two thirds covered, a little over the mark by the host's grid, as by a fixed
/// thing that swells as it breathes, and then a cup that lands in front of its other side: a child
/// still saw it before, and so it comes out.
TEST_F(InTheAdventurePark, WhatALandingCoversWhereItShowedTwoThirdsCoveredComesOut) {
    Node& floor = chestsFloor();
    Movable& cup = cupAtRest();
    const Rect box = cup.getBoundingBox();
    paintOverTheLeft(cup, 0.67);
    ASSERT_THAT(shareHidden(cup),
                ::testing::AllOf(::testing::Ge(kMostlyHidden), ::testing::Lt(0.72)));
    const Point rests = cup.point();
    Movable& other = game.add("D_cup", {});
    other.changeParent(floor).p(rests + Point{box.width * 0.6, 300});
    MivoTool::placeNodeToFloor(&other, {.pos = rests + Point{box.width * 0.6, -3}});
    game.wait(kLandingSeconds);
    EXPECT_NE(cup.point(), rests);
    EXPECT_LT(shareCovered(game, cup).value_or(1), kMostlyCovered);
}

/// A cup that lies two thirds covered, and a cup that lands behind it and covers none of it: that
/// landing is nothing to the cup, which stays where it lies.
TEST_F(InTheAdventurePark, WhatLandsBehindAThingTwoThirdsCoveredLeavesItWhereItLies) {
    Node& floor = chestsFloor();
    Movable& cup = cupAtRest();
    paintOverTheLeft(cup, 0.7);
    ASSERT_THAT(shareHidden(cup),
                ::testing::AllOf(::testing::Ge(0.7), ::testing::Lt(kTakenForGone)));
    const Point rests = cup.point();
    const Point behind = rests + Point{cup.getBoundingBox().width * 0.3, 10};
    Movable& other = game.add("D_cup", {});
    other.changeParent(floor).p(behind + Point{0, 300});
    MivoTool::placeNodeToFloor(&other, {.pos = behind});
    game.wait(kLandingSeconds);
    ASSERT_EQ(other.point(), behind);
    EXPECT_EQ(cup.point(), rests);
}

/// A cup with its top half hidden already, and then a cup landing in front of each of its sides
/// while the other is still falling: each hides half of it and leaves it mostly hidden, though it
/// would be so without either, and so it comes out.
TEST_F(InTheAdventurePark, WhatTwoLandingsLeaveMostlyHiddenComesOut) {
    Node& floor = chestsFloor();
    Movable& cup = cupAtRest();
    const Rect box = cup.getBoundingBox();
    make<ColorBox>(Size{box.width * 1.2, box.height * 0.5}, kBlack)
        .to(floor, 1e6)
        .anchor(0.5, 0)
        .p({box.center().x, box.center().y});
    ASSERT_LT(shareCovered(game, cup).value_or(1), kMostlyCovered);
    const Point rests = cup.point();
    std::vector<Ref<Movable>> sides;
    for (const auto& [side, height] : {std::pair{-0.5, 100.0}, std::pair{0.5, 600.0}}) {
        Movable& other = game.add("D_cup", {});
        other.changeParent(floor).p(rests + Point{box.width * side, height});
        MivoTool::placeNodeToFloor(&other, {.pos = rests + Point{box.width * side, -3}});
        sides.emplace_back(other);
    }
    game.wait(kLandingSeconds);
    EXPECT_NE(cup.point(), rests);
    EXPECT_LT(shareCovered(game, cup).value_or(1), kMostlyCovered);
    for (const Ref<Movable>& other : sides) {
        EXPECT_LT(shareCovered(game, *other).value_or(1), kMostlyCovered);
    }
}

/// A cup that lies further back just where a child's hand holds out a ball: given the ball, the
/// child covers the cup with it, and the cup comes out.
TEST_F(InTheAdventurePark, WhatARoleHoldsOutInFrontOfAThingLetsItComeOut) {
    Role& child = game.role("child");
    Node& floor = *child.getParent();
    Movable& ball = game.add("D_ball", {});
    RolePart& hand = child.socket(Role::LeftHand);
    const auto give = [&] {
        game.drop(ball, hand, {});
        game.wait(kLandingSeconds);
        ASSERT_EQ(ball.getParent(), &hand);
    };
    give();
    const Rect held = floor.toWorld().inverse().bounds(ball.getBoundingBoxWorld());
    game.drop(ball, floor, footIn(child, floor) + Point{400, 0});
    game.wait(kLandingSeconds);
    // Let go there, the cup would go to the child's other hand.
    Movable& cup = game.add("D_cup", {});
    const Point behind = held.bottomCenter();
    cup.changeParent(floor).p(behind + Point{0, 300});
    MivoTool::placeNodeToFloor(&cup, {.pos = behind});
    game.wait(kLandingSeconds);
    ASSERT_EQ(cup.getParent(), &floor);
    ASSERT_GT(footIn(cup, root()).y, footIn(child, root()).y);
    ASSERT_LT(shareCovered(game, cup).value_or(1), kMostlyCovered);
    const Point rests = cup.point();
    give();
    EXPECT_NE(cup.point(), rests);
    EXPECT_LT(shareCovered(game, cup).value_or(1), kMostlyCovered);
    EXPECT_EQ(ball.getParent(), &hand);
}

/// A cup that something passing, as a turning ride, covers two thirds of for a moment: a thing
/// that would come out in front of its other half still counts as hiding it, lest it stay there
/// over what else covers the cup once the ride has passed on.
TEST_F(InTheAdventurePark, WhatWouldCoverAGoodPartOfAThingCoveredForAMomentHidesIt) {
    Node& floor = chestsFloor();
    Movable& cup = cupAtRest();
    const Rect box = cup.getBoundingBox();
    make<ColorBox>(Size{box.width * 0.7, box.height * 1.2}, kBlack)
        .to(floor, 1e6)
        .anchor(0, 0)
        .p({box.x - 1, box.y - 2});
    ASSERT_GE(shareHidden(cup), kMostlyHidden);
    Movable& other = game.add("D_cup", {});
    other.changeParent(floor).p(cup.point() + Point{box.width * 0.5, -3}).z(cup.z() + 30);
    EXPECT_TRUE(hidesAnother(other));
}

/// A child that lands hopping for joy, its arms up, lowers them once it has done: a big mitten on
/// its hand then covers a cup that lies further back, and so the cup comes out once the child has
/// taken its pose.
TEST_F(InTheAdventurePark, WhatARoleCoversOnceItHasTakenItsPoseComesOut) {
    Role& child = game.role("child");
    Node& floor = *child.getParent();
    const Point stands = child.point();
    Sprite& mitten =
        make<ColorBox>(Size{50, 50}, kBlack).to(child.socket(Role::RightHand)).anchor(0.5, 0.5);
    game.wait(1);
    const Point behind = floor.toWorld().inverse().bounds(mitten.getBoundingBoxWorld()).center();
    ASSERT_GT(behind.y, stands.y);
    child.p(stands + Point{600, 0});
    Movable& cup = game.add("D_cup", {});
    cup.changeParent(floor).p(behind + Point{0, 300});
    MivoTool::placeNodeToFloor(&cup, {.pos = behind});
    game.wait(kLandingSeconds);
    ASSERT_EQ(cup.point(), behind);
    ASSERT_LT(shareCovered(game, cup).value_or(1), 0.25);

    child.play_happy();
    child.p(stands + Point{0, 100});
    MivoTool::placeNodeToFloor(&child, {.pos = stands});
    game.wait(kLandingSeconds);
    ASSERT_EQ(child.point(), stands);
    EXPECT_NE(cup.point(), behind);
    EXPECT_LT(shareCovered(game, cup).value_or(1), kMostlyCovered);
}

/// A ride that holds the view still, as the liner's observation deck does up in the sky, leaves
/// what lies far off out of every view until it gives the view back: a cup that lands then in front
/// of another far off is judged, with what it hides, only once the view is free again.
TEST_F(InTheAdventurePark, WhatLandsWhileARideHoldsTheViewIsJudgedOnceItIsFree) {
    WorldRoot& root = MivoTool::rootNode();
    Movable& cup = game.add("D_cup", {});
    Node& floor = *cup.getParent();
    const Point farOff = floor.convertToNodeSpace({V::w() * 2.5, 120});
    cup.p(farOff + Point{0, 300});
    MivoTool::placeNodeToFloor(&cup, {.pos = farOff});
    game.wait(kLandingSeconds);
    ASSERT_EQ(cup.point(), farOff);
    const double minX = root.minX;
    const double maxX = root.maxX;
    root.minX = root.maxX = root.px();
    Movable& other = game.add("D_cup", {});
    other.changeParent(floor).p(farOff + Point{0, 300});
    MivoTool::placeNodeToFloor(&other, {.pos = farOff - Point{0, 3}});
    game.wait(kLandingSeconds);
    EXPECT_EQ(cup.point(), farOff);
    // As the ride carries the view, a sliver of them comes onto the screen.
    root.px(root.px() + 6 - cup.getBoundingBoxWorld().right());
    root.minX = root.maxX = root.px();
    game.wait(kLandingSeconds);
    EXPECT_EQ(cup.point(), farOff);
    EXPECT_EQ(other.point(), (farOff - Point{0, 3}));

    root.minX = minX;
    root.maxX = maxX;
    game.wait(kLandingSeconds);
    EXPECT_NE(cup.point(), farOff);
    EXPECT_LT(shareCovered(game, cup).value_or(1), kMostlyCovered);
}

/// What the finger cannot take for now, as a role that a place walks, is the place's to move: the
/// chest set down in front of it leaves it where it is.
TEST_F(InTheAdventurePark, WhatTheFingerCannotTakeStaysWhereItIsBehindTheChestSetDownInFrontOfIt) {
    Movable& chest = item<Movable>("D_carnival_cabinetbox");
    Node& floor = MivoTool::mainLayer().getFloorNode(&chest);
    Movable& cup = game.add("D_cup", {});
    game.drop(cup, floor, floor.convertToNodeSpace({400, 120}));
    game.wait(kLandingSeconds);
    const Point rests = cup.point();
    cup._ignoreTouch = true;
    game.drop(chest, floor, footIn(cup, floor) - Point{0, 10});
    game.wait(kLandingSeconds);
    ASSERT_EQ(chest.getParent(), &floor);
    EXPECT_EQ(cup.point(), rests);
}

/// Three of a kind let go on one spot at once: none may hide another, as a pile of them would, nor
/// may they leapfrog one another to the floor's front edge.
class OnOneSpot : public PlayTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    OnOneSpot() : PlayTest("parkadven") {}
};

TEST_P(OnOneSpot, WhatIsDroppedThereAtOnceEndsNearbyWhereEachShows) {
    std::vector<Movable*> things;
    for (int count = 0; count < 3; ++count) {
        things.push_back(&game.add(GetParam(), {}));
    }
    Node& floor = MivoTool::mainLayer().getFloorNode(things[0]);
    const Point spot{2000, 100};
    const LandingWatch landings(game);
    for (Movable* thing : things) {
        game.drop(*thing, floor, spot);
    }
    game.wait(2 * kLandingSeconds);
    for (Movable* thing : things) {
        ASSERT_EQ(thing->getParent(), &floor);
        EXPECT_LT((footIn(*thing, floor) - spot).length(), 200);
        EXPECT_LT(shareCovered(game, *thing).value_or(1), kMostlyCovered);
        game.look(*thing);
        EXPECT_TRUE(game.grabPoint(*thing));
    }
    EXPECT_THAT(landings.hidden(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, OnOneSpot,
                         ::testing::Values("D_cup", "D_crystalball", "D_ball",
                                           "D_carnival_cabinetbox"));

/// By the liner's bar play leaves swimming rings and rows of ice cubes. The dining car, let go just
/// in front of them, hides most of them: each comes out, the rings further than the cubes, though
/// bringing out the first few looks at more than the car's own landing may.
class ByTheBar : public PlayTest {
protected:
    ByTheBar() : PlayTest("liner", {.nowIndex = 1}) {}
};

TEST_F(ByTheBar, AllThatTheDiningCarHidesComesOut) {
    Movable& car = item<Movable>("D_diningcar");
    Node& floor = MivoTool::mainLayer().getFloorNode(&car);
    std::vector<Ref<Movable>> things;
    const auto lay = [&](std::string_view type, const Params& params, Point at) {
        Movable& thing = game.add(type, params);
        thing.changeParent(floor).p(at).z(-10 * at.y);
        thing.updateNodeData();
        things.emplace_back(thing);
    };
    for (int ring = 0; ring < 5; ++ring) {
        lay("D_swimmingring", {{"tag", 8}}, {975.0 + 45 * ring, 397.0 - 2 * ring});
    }
    for (int row = 0; row < 3; ++row) {
        for (double x = 935; x < 1150; x += 24) {
            lay("D_ice_block", {{"imgName", "liner/1/dynamic/ice/2.png"}},
                {x + 8 * row, 385.0 - 12 * row});
        }
    }
    game.wait(kLandingSeconds);
    MivoTool::rules().mostMeasured = 0;
    game.drop(car, floor, {1039, 331});
    game.wait(2 * kLandingSeconds);
    ASSERT_EQ(car.getParent(), &floor);
    // The bound of what one judging looks at is a safety net that this does not reach.
    EXPECT_LT(MivoTool::rules().mostMeasured, WorldRules::kMostMeasures);
    for (const Ref<Movable>& thing : things) {
        EXPECT_LT(shareCovered(game, *thing).value_or(1), kMostlyCovered)
            << nameOf(*thing->_myInfo);
    }
}

/// A drink stands on a plate, or on a tray, and reaches far above it. The plate let go just in
/// front of an ice cube does not meet the cube, but the drink hides it: the cube comes out.
TEST_F(ByTheBar, WhatAThingHoldsHidesWhatLiesBehindIt) {
    for (const std::string_view holder : {"D_plate", "D_tray"}) {
        Movable& plate = game.add(holder, {{"imgPath", "common/plate/2.png"}});
        Movable& drink = game.add("D_drinks", {{"tag", 37}});
        game.drop(drink, plate, Point{plate.cw(), plate.ch()} / 2);
        Movable& cube = game.add("D_ice_block", {{"imgName", "liner/1/dynamic/ice/2.png"}});
        Node& floor = MivoTool::mainLayer().getFloorNode(&cube);
        game.drop(cube, floor, {600, 300});
        game.wait(kLandingSeconds);
        ASSERT_EQ(plate.heldItems().size(), 1U) << holder;
        ASSERT_LT(shareCovered(game, cube).value_or(1), 0.25) << holder;
        game.drop(plate, floor, footIn(cube, floor) - Point{0, 24});
        game.wait(kLandingSeconds);
        ASSERT_EQ(plate.getParent(), &floor) << holder;
        EXPECT_LT(shareCovered(game, cube).value_or(1), kMostlyCovered) << holder;
        plate.remove();
        cube.remove();
    }
}

/// On the liner's quay a bollard and the rope fence stand before its edge, and grass grows over its
/// front edge; none of them stands on the quay's own floor, so that nothing there can come out or
/// be drawn in front of them. What lands behind them turns up nearby on the quay, where it shows.
class OnTheQuay : public PlayTest, public ::testing::WithParamInterface<Point> {
protected:
    OnTheQuay() : PlayTest("liner") {}
};

TEST_P(OnTheQuay, WhatLandsBehindWhatStandsBeforeItTurnsUpNearbyWhereItShows) {
    Node& quay = item<liner::S_land>();
    Movable& ice = game.add("D_ice_block", {{"imgName", "liner/1/dynamic/ice/2.png"}});
    game.drop(ice, quay, GetParam());
    game.wait(kLandingSeconds);
    ASSERT_EQ(ice.getParent(), &quay);
    // A child looks for it where it fell.
    EXPECT_LT((footIn(ice, quay) - GetParam()).length(), 150);
    EXPECT_LT(shareCovered(game, ice).value_or(1), 0.25);
    game.look(ice);
    EXPECT_TRUE(game.grabPoint(ice));
}

/// The view lifts the quay as it nears the gangway, a step after the liner opens: what rests low on
/// the quay in sight is where it was when the game comes back.
TEST_F(OnTheQuay, WhatRestsLowOnItInSightStaysThereOverARestart) {
    Movable& coin = game.add("D_coin", {});
    // At the quay's front edge.
    game.drop(coin, item<liner::S_land>(), {500, 0});
    game.wait(kLandingSeconds);
    ASSERT_EQ(coin.getParent(), &item<liner::S_land>());
    ASSERT_LT(shareCovered(game, coin).value_or(1), 0.25);
    const Point rests = coin.point();
    const std::int64_t id = coin._myInfo->id;
    restart();
    game.wait(kLandingSeconds);
    Movable* back = byRecord(id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getParent(), &item<liner::S_land>());
    EXPECT_LT((back->point() - rests).length(), 1);
}

INSTANTIATE_TEST_SUITE_P(BehindTheBollardAndTheRopeFenceOrInTheGrass, OnTheQuay,
                         ::testing::Values(Point{770, 300}, Point{360, 70}));

/// A painted chest that is no item, so large that it is drawn in front of all the floor: no spot of
/// it shows, so that what lands there stays covered.
TEST_F(InTheAdventurePark, TheLandingWatchSeesWhatLandsCoveredAndOnlyThat) {
    const LandingWatch landings(game);
    Movable& cup = game.add("D_cup", {});
    Node& floor = MivoTool::mainLayer().getFloorNode(&cup);
    const Point spot = floor.convertToNodeSpace({V::w_2(), 120});
    game.drop(cup, floor, spot + Point{300, 0});
    game.wait(kLandingSeconds);
    EXPECT_THAT(landings.hidden(), IsEmpty());

    Sprite& chest = D::img("common/cabinetbox/1_1.png").to(floor, 1e6).p(spot);
    chest.scale(kAllTheFloor / chest.cw());
    game.drop(cup, floor, spot);
    game.wait(kLandingSeconds);
    EXPECT_THAT(landings.hidden(), Contains(HasSubstr("covered: D_cup")));
}

/// How something that is no item is drawn over the spot where a cup lands.
enum class Painted {
    Picture,
    /// So large that what lands behind it comes out further than a few of its own sizes.
    WidePicture,
    FaintPicture,
    PictureInAFaintHolder,
    PictureInAFaintHolderThatKeepsItsOpacity,
    PictureClippedToTheSpot,
    PictureClippedAway,
    PictureClippedOutAtTheSpot,
    ColourBox,
    FaintColourBox,
    /// The picture laid in tiles from a corner, the spot behind the second.
    TiledPicture,
};

struct PaintedCase {
    std::string_view name;
    Painted painted;
    /// Whether the cup would be hidden there, and so goes where it shows.
    bool hides;
};

void PrintTo(const PaintedCase& paintedCase, std::ostream* out) {
    *out << paintedCase.name;
}

/// What a child sees through lets the cup stay where it fell; what it does not, sends it nearby.
class PaintedOverTheSpot : public PlayTest, public ::testing::WithParamInterface<PaintedCase> {
protected:
    PaintedOverTheSpot() : PlayTest("parkadven") {}

    /// Draws, in front of all on the floor, something that would cover the cup's picture wholly
    /// where its foot is on `spot`, and somewhat more.
    void paintOver(Node& floor, Point spot, Size cup) {
        const double across = GetParam().painted == Painted::WidePicture ? 10 : 1.6;
        const Size size{cup.width * across, cup.height * across};
        // A large one reaches as far in front of the cup as behind it.
        const Point foot =
            spot - Point{0, across > 2 ? (size.height - cup.height) / 2 : cup.height * 0.2};
        Node* holder = &floor;
        const auto clip = [&](Point at, bool inverted) {
            Node& stencil = make<ColorBox>(size).anchor(0.5, 0).p(at);
            holder = &make<ClippingNode>(stencil, 0, inverted).to(floor, 1e6);
        };
        switch (GetParam().painted) {
            case Painted::PictureInAFaintHolder:
            case Painted::PictureInAFaintHolderThatKeepsItsOpacity:
                holder = &make<Node>()
                              .to(floor, 1e6)
                              .opacity(100)
                              .cascadeOpacity(GetParam().painted == Painted::PictureInAFaintHolder);
                break;
            case Painted::PictureClippedToTheSpot:
                clip(foot, false);
                break;
            case Painted::PictureClippedAway:
                clip(foot + Point{3 * size.width, 0}, false);
                break;
            case Painted::PictureClippedOutAtTheSpot:
                clip(foot, true);
                break;
            default:
                break;
        }
        const bool box = GetParam().painted == Painted::ColourBox ||
                         GetParam().painted == Painted::FaintColourBox;
        if (GetParam().painted == Painted::TiledPicture) {
            auto& tiles = make<TiledSprite>("common/cabinetbox/1_1.png", Size{});
            const Size tile = tiles.pictureSize();
            tiles.contentSize({tile.width * 3, tile.height})
                .to(*holder, 1e6)
                .anchor(0.5, 0)
                .p(foot)
                .scale(size.width / tile.width, size.height / tile.height);
            return;
        }
        Sprite& cover = box ? make<ColorBox>(size, kBlack) : D::img("common/cabinetbox/1_1.png");
        cover.to(*holder, 1e6).anchor(0.5, 0).p(foot);
        if (!box) {
            cover.scale(size.width / cover.cw(), size.height / cover.ch());
        }
        if (GetParam().painted == Painted::FaintPicture ||
            GetParam().painted == Painted::FaintColourBox) {
            cover.opacity(100);
        }
    }
};

TEST_P(PaintedOverTheSpot, WhatIsSeenThroughLetsTheCupStayAndWhatIsNotSendsItToWhereItShows) {
    Movable& cup = game.add("D_cup", {});
    Node& floor = MivoTool::mainLayer().getFloorNode(&cup);
    const Point spot = floor.convertToNodeSpace({400, 120});
    game.drop(cup, floor, spot);
    game.wait(kLandingSeconds);
    ASSERT_EQ(cup.getParent(), &floor);
    const Point fell = cup.point();
    const Rect box = cup.getBoundingBoxWorld();
    ASSERT_LT(shareCovered(game, cup).value_or(1), 0.25);

    paintOver(floor, footIn(cup, floor), {box.width, box.height});
    game.drop(cup, floor, spot);
    game.wait(kLandingSeconds);
    ASSERT_EQ(cup.getParent(), &floor);
    if (GetParam().hides) {
        EXPECT_GT((cup.point() - fell).length(), 10);
        EXPECT_LT(shareCovered(game, cup).value_or(1), 0.25);
    } else {
        EXPECT_LT((cup.point() - fell).length(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PaintedOverTheSpot,
    ::testing::Values(
        PaintedCase{"Picture", Painted::Picture, true},
        PaintedCase{"WidePicture", Painted::WidePicture, true},
        PaintedCase{"FaintPicture", Painted::FaintPicture, false},
        PaintedCase{"PictureInAFaintHolder", Painted::PictureInAFaintHolder, false},
        PaintedCase{"PictureInAFaintHolderThatKeepsItsOpacity",
                    Painted::PictureInAFaintHolderThatKeepsItsOpacity, true},
        PaintedCase{"PictureClippedToTheSpot", Painted::PictureClippedToTheSpot, true},
        PaintedCase{"PictureClippedAway", Painted::PictureClippedAway, false},
        PaintedCase{"PictureClippedOutAtTheSpot", Painted::PictureClippedOutAtTheSpot, false},
        PaintedCase{"ColourBox", Painted::ColourBox, true},
        PaintedCase{"FaintColourBox", Painted::FaintColourBox, false},
        PaintedCase{"TiledPicture", Painted::TiledPicture, true}),
    [](const auto& info) { return std::string(info.param.name); });

/// The spotlights on the liner's pool deck shine half clear beams onto its floor, through which a
/// child sees what lies there.
class UnderTheSpotlights : public PlayTest {
protected:
    UnderTheSpotlights() : PlayTest("liner", {.nowIndex = 2}) {}
};

TEST_F(UnderTheSpotlights, WhatLandsInABeamStaysWhereItFell) {
    auto& lamp = item<liner::S_spotlights>();
    const std::vector<Sprite*> beams = sprites("lamp_wall/light_");
    ASSERT_FALSE(beams.empty());
    Sprite& beam = *beams.front();
    Movable& cup = game.add("D_cup", {});
    Node& floor = MivoTool::mainLayer().getFloorNode(&cup);
    // Low in the beam, where it falls on the floor.
    const Point spot = floor.convertToNodeSpace(beam.convertToWorldSpace({105, 60}));
    game.look(beam);
    game.drop(cup, floor, spot);
    game.wait(kLandingSeconds);
    ASSERT_EQ(cup.getParent(), &floor);
    const Point fell = cup.point();

    lamp.openLight();
    ASSERT_TRUE(beam.isShown());
    game.drop(cup, floor, spot);
    game.wait(kLandingSeconds);
    ASSERT_TRUE(TH::isTouchNotAlpha(beam, cup.getBoundingBoxWorld().center())) << "not in the beam";
    EXPECT_LT((cup.point() - fell).length(), 1);
}

/// The upper deck begins where the world scrolls no further. A cup let go at the screen's left edge
/// with its foot short of the deck falls to the world's own floor there, where no view shows it:
/// it comes back into sight, onto the deck.
TEST_F(UnderTheSpotlights, WhatLandsShortOfTheDeckWhereNoViewGoesComesBackIntoSight) {
    WorldRoot& root = MivoTool::rootNode();
    root.scrollTo(root.maxX);
    game.wait(1);
    Movable& cup = game.add("D_cup", {});
    const Point shortOfTheDeck = root.convertToNodeSpace({-cup.cw() / 2, 127});
    cup.changeParent(root).p(shortOfTheDeck + Point{0, 300});
    ASSERT_EQ(&MivoTool::mainLayer().getFloorNode(&cup), &root);
    MivoTool::placeNodeToFloor(&cup, {.pos = shortOfTheDeck});
    game.wait(kLandingSeconds);
    EXPECT_LT(shareCovered(game, cup).value_or(1), 0.25);
    game.look(cup);
    EXPECT_TRUE(game.grabPoint(cup));
}

}  // namespace
}  // namespace daytrip
