/*
 * Covers the water of the beach scene: the surface, where things float, swimmers get rings and
 * bottles drift in, and the seabed, where things sink, fill or melt. The two are separate holders,
 * and the fixture gives access to both. Cases that go through restart() keep a record id
 * beforehand and find the same thing again with byRecord(), since the nodes themselves are made
 * anew.
 */
#include "packs/market_seaside/node/S_seaside.h"
#include "support/PlayTest.h"

namespace daytrip::seaside {
namespace {

using ::testing::Contains;

class Sea : public PlayTest {
protected:
    Sea() : PlayTest("seaside", {.nowBgPoint = {-1500, 0}}) {}

    S_seaside& sea() { return item<S_seaside>(); }
    Item& seabed() { return item("S_seaside1"); }
};

TEST_F(Sea, WhatFloatsHasAWaterlineAndBobsUntilItIsLifted) {
    EXPECT_EQ(sea().heldItems().size(), 6U);
    EXPECT_EQ(sprites("ripple/2", &sea()).size(), 5U) << "all but the motorcycle";
    auto& board = item<Movable>("D_surfboard");
    EXPECT_EQ(board.imagePath(), "seaside/dynamic/surfboard1.png");
    const Point before = board.point();
    // One second into the bobbing the board must be more than 3 higher than it was at the start.
    game.wait(1);
    EXPECT_GT(board.py(), before.y + 3);

    game.drop(board, MivoTool::rootNode(), {1800, 100});
    // Long enough for a bobbing that went on to show: the foot must still be exactly where the
    // board was put.
    game.wait(3);
    EXPECT_EQ(board.imagePath(), "seaside/dynamic/surfboard.png");
    EXPECT_TRUE(sprites("ripple/2", &board).empty());
    EXPECT_THAT(footIn(board, MivoTool::rootNode()), Near(1800, 100, 1e-6));
}

TEST_F(Sea, ASwimmerGetsOneRingThatStaysOnInTheWaterAndABabyNone) {
    Role& child = game.role("child");
    Role& baby = game.role("baby");
    const std::int64_t id = child._myInfo->id;
    // Counted before anyone enters the water, so that the sum after the restart covers three
    // things at once: no ring for the baby, one for the child, and no second one when the child is
    // dropped again.
    const std::size_t rings = game.items("D_swimmingring").size();
    game.drop(baby, sea(), {1000, 200});
    game.drop(child, sea(), {520, 330});
    EXPECT_THAT(game.played(), Contains(26135002));
    game.wait(1);
    game.drop(child, sea(), {520, 330});
    EXPECT_EQ(baby.owner(), &sea());

    restart();
    EXPECT_EQ(game.items("D_swimmingring").size(), rings + 1);
    Movable& swimmer = *byRecord(id);
    EXPECT_EQ(swimmer.owner(), &sea());
    const std::vector<Movable*> worn = swimmer.heldItems();
    // The search compares the category name, which is in lower case, unlike the type name used to
    // look items up. One star yields the pointer in the list, the other the ring.
    Movable& ring = **std::ranges::find(worn, "d_swimmingring", &Item::_categoryName);
    // In the water a touch must reach the swimmer and not the ring; once the swimmer is lifted,
    // the ring can be touched again.
    EXPECT_TRUE(ring._ignoreTouch);
    game.press(swimmer);
    EXPECT_FALSE(ring._ignoreTouch);
}

TEST_F(Sea, NoNewRingIsMadeOnceThePlaceHasMoreThanTwenty) {
    // Fills up to exactly 20. The child's ring is then the 21st, and with 21 in the place the
    // adult gets none and is not taken into the water.
    while (game.items("D_swimmingring").size() < 20) {
        game.add("D_swimmingring", {{"tag", 1}});
    }
    Role& child = game.role("child");
    game.drop(child, sea(), {1000, 250});
    EXPECT_EQ(child.owner(), &sea()) << "twenty in the place still leave room for one more";
    EXPECT_EQ(game.items("D_swimmingring").size(), 21U);

    Role& adult = game.role("adult");
    game.drop(adult, sea(), {700, 250});
    EXPECT_NE(adult.owner(), &sea());
    EXPECT_EQ(game.items("D_swimmingring").size(), 21U);
}

TEST_F(Sea, OtherThingsSinkOntoThePatchBelowAndSettle) {
    struct Case {
        Point from;
        Point rest;
    };
    // The right patch's top edge is at y 165.2 under x 877, the left one's at y 137.9 under x 300.
    for (const Case& c : {Case{{877, 415}, {877, 135.2}}, Case{{300, 480}, {300, 107.9}},
                          Case{{900, 100}, {900, 70}}}) {
        auto& barrel = item<Movable>("D_barrel");
        game.drop(barrel, seabed(), c.from);
        game.wait(1.3);
        EXPECT_EQ(barrel.owner(), &seabed());
        EXPECT_THAT(footIn(barrel, seabed()), Near(c.rest.x, c.rest.y, 0.1));
        game.drop(barrel, MivoTool::rootNode(), {1800, 100});
        game.wait(0.5);
    }
}

TEST_F(Sea, AContainerFillsAndASandPileMeltsForGood) {
    const std::size_t piles = game.items("D_sandpile").size();
    // Looks the barrel up at each call, so the same check works before and after the restart.
    const auto isFull = [this] { return sprites("_liquid", &item("D_barrel")).at(0)->isVisible(); };
    EXPECT_FALSE(isFull());
    game.drop(item("D_barrel"), seabed(), {900, 100});
    game.drop(item("D_sandpile", 1), seabed(), {700, 300});
    // Lets the pile finish melting before the restart, which must not bring it back.
    game.wait(0.5);
    restart();
    EXPECT_EQ(game.items("D_sandpile").size(), piles - 1);
    EXPECT_TRUE(isFull());
}

TEST_F(Sea, ABottleDriftsInAndGoesOnAfterARestart) {
    const std::int64_t id = sea().loadDriftingBottle()._myInfo->id;
    // Stops the bottle partway. The further 25 seconds after the restart must bring it to about x
    // 274 with its one item still inside.
    game.wait(11);
    restart();
    game.wait(25);
    EXPECT_NEAR(byRecord(id)->px(), 274, 30);
    EXPECT_EQ(byRecord(id)->heldItems().size(), 1U);
}

TEST_F(Sea, ABottleLiftedOnItsWayInStaysWhereItIsPut) {
    Movable& bottle = sea().loadDriftingBottle();
    game.wait(20);
    game.drop(bottle, MivoTool::rootNode(), {2650, 100});
    // As long again as it had already drifted. Any drift still running would move the bottle off
    // its place or show up in the action count.
    game.wait(20);
    EXPECT_THAT(footIn(bottle, MivoTool::rootNode()), Near(2650, 100, 1e-6));
    EXPECT_EQ(bottle.actionCount(), 0U);
}

}  // namespace
}  // namespace daytrip::seaside
