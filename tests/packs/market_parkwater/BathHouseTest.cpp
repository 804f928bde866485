/*
 * Plays the showers, curtains, gear shelf and fitting room with simulated taps and drops, then
 * checks owners, positions, outfits and sounds. Effects that take time get a game.wait() before
 * they are read. Where a state has to last, a test notes a record id, calls restart() and finds
 * the node again with byRecord(), since references taken earlier belong to the scene before the
 * restart.
 */
#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "support/PlayTest.h"

namespace daytrip::parkwater {
namespace {

using ::testing::Contains;
using ::testing::Not;

// Both uses check that this sound is absent, which shows that the curtain has not moved by itself
// yet.
constexpr int kCurtainShuts = 26111023;

class BathHouse : public PlayTest {
protected:
    BathHouse() : PlayTest("parkwater") {}

    Item& room() const { return item("S_fittingroom"); }

    Role& putIn(std::string_view category) {
        Role& role = game.role(category);
        game.drop(role, room(), {150, 60});
        game.wait(0.3);
        return role;
    }

    /// Taps the fitting room's wall and waits for the curtain to shut and open again.
    void drawCurtain() {
        game.tap(room(), Point{30, 280});
        game.wait(1.8);
    }

    // Judges by the stretch of the curtain's first matching sprite: a scaleX of exactly 1 counts
    // as open, anything wider as shut.
    bool isShut(std::string_view curtain) const {
        return sprites("/1_1.png", &item(curtain)).at(0)->scaleX() > 1;
    }

    // Must run while each hanger still holds something, as it takes the first held item without
    // checking. Tests use it so that no hanging outfit competes with what they lay in the room.
    void clearHangers() {
        for (Item* hanger : game.items("S_hanger")) {
            hanger->heldItems().at(0)->remove();
        }
    }
};

TEST_F(BathHouse, ShowerLeavesAPuddleAndIsFoundRunning) {
    const auto puddle = [this] { return sprites("bathroom/1_5").at(0); };
    game.tap(item("S_shower"));
    game.wait(1.1);
    EXPECT_EQ(puddle()->opacity(), 255);
    game.tap(item("S_shower"));
    EXPECT_FALSE(game.volumeOf("26108005"));
    game.wait(1);
    game.tap(item("S_shower"));
    game.wait(3);
    EXPECT_TRUE(puddle()->isVisible());
    EXPECT_EQ(puddle()->opacity(), 255);
    EXPECT_EQ(particles("shui_pentou").size(), 1);
    restart();
    EXPECT_TRUE(game.volumeOf("26108005"));
}

// The same drop at {100, 200} is tried twice: refused while the curtain is shut, then taken by the
// shelf inside once it is open.
TEST_F(BathHouse, ShutCurtainHidesTheBatherAndTurnsDropsAway) {
    Role& role = game.role("adult");
    const auto id = role._myInfo->id;
    game.drop(role, item("S_showerroom"), {280, 20});
    EXPECT_EQ(role.owner(), &item("S_showerroom"));
    game.tap(item("S_showerroom"), Point{20, 120});
    game.wait(0.8);
    restart();

    EXPECT_TRUE(isShut("S_curtain"));
    EXPECT_EQ(byRecord(id)->scale(), 0.85);
    // Brings the bather into view, so that the missing grab point is due to the curtain and not to
    // the scroll position.
    game.look(*byRecord(id));
    EXPECT_FALSE(game.grabPoint(*byRecord(id)));
    Movable& toy = game.add("D_toy", {{"tag", 85}});
    game.drop(toy, item("S_showerroom"), {100, 200});
    EXPECT_EQ(toy.owner(), nullptr);
    game.tap(item("S_curtain"));
    game.wait(0.8);
    game.drop(toy, item("S_showerroom"), {100, 200});
    EXPECT_EQ(toy.owner(), &item("S_shelf2"));
}

TEST_F(BathHouse, ShelfPicksTheTierByHeight) {
    Item& shelf = item("S_shelf");
    for (Movable* gear : shelf.heldItems()) {
        gear->remove();
    }
    Movable& board = game.add("D_floating_plate", {{"tag", 1}});
    // Drops at 114 and 116 end at heights 50 and 130, so the border between the lower two tiers
    // lies between them. At 375, a little above the last accepted drop, the shelf refuses the
    // board and its tilt of 10 is undone.
    for (const auto& [dropY, y, z] :
         {std::tuple{114, 50, 950}, {116, 130, 1870}, {360, 271, 2729}}) {
        game.drop(board, shelf, {160, dropY});
        EXPECT_EQ(board.owner(), &shelf) << dropY;
        EXPECT_NEAR(board.py(), y, 0.01);
        EXPECT_NEAR(board.z(), z, 0.01);
        EXPECT_EQ(board.rotate(), 10);
    }
    game.drop(board, shelf, {160, 375});
    game.wait(1);
    EXPECT_EQ(board.owner(), nullptr);
    EXPECT_EQ(board.rotate(), 0);
    EXPECT_FALSE(board._ignoreDetect);
}

TEST_F(BathHouse, FittingRoomUsesItsHangersAndThenNewOutfits) {
    Role& role = putIn("child");
    const auto id = role._myInfo->id;
    // With the 0.3 s in putIn() this is 4.8 s after the drop, still before the curtain moves; by 7
    // s it has shut, changed the outfit and opened again.
    game.wait(4.5);
    EXPECT_THAT(game.played(), Not(Contains(kCurtainShuts)));
    game.wait(2.2);
    EXPECT_EQ(role.getClothesNode()->_tag, 145);
    EXPECT_FALSE(isShut("S_curtain2"));
    for (const int tag : {143, 1, 2}) {
        drawCurtain();
        EXPECT_EQ(role.getClothesNode()->_tag, tag);
    }
    const std::size_t outfits = game.items("D_clothes").size();
    restart();
    EXPECT_EQ(game.items("D_clothes").size(), outfits);
    EXPECT_EQ(byRecord(id)->asRole()->getClothesNode()->_tag, 2);
    drawCurtain();
    EXPECT_EQ(byRecord(id)->asRole()->getClothesNode()->_tag, 1);
}

TEST_F(BathHouse, NewcomerPutsTheOtherOutAndAnEmptyRoomStaysOpen) {
    Role& first = putIn("child");
    Role& second = putIn("child");
    game.wait(1);
    EXPECT_EQ(first.owner(), nullptr);
    EXPECT_EQ(first.scale(), 1);
    EXPECT_THAT(second.point(), Near(155, 50, 0.01));
    // The second child leaves 1.3 s after its drop. Waiting 6 s more reaches 7.3 s, past the time
    // at which an occupied room would have drawn its curtain.
    game.drop(second, MivoTool::rootNode(), {1600, 100});
    game.wait(6);
    EXPECT_THAT(game.played(), Not(Contains(kCurtainShuts)));
}

TEST_F(BathHouse, CurtainStaysShutOnAnAnimal) {
    putIn("zxMother");
    drawCurtain();
    EXPECT_TRUE(isShut("S_curtain2"));
    EXPECT_EQ(item("S_hanger", 1).heldItems().size(), 1);
}

TEST_F(BathHouse, WhatLiesInTheRoomIsPutOnAndBlocksANewOutfit) {
    clearHangers();
    Movable& hat = game.add("D_hat", {{"tag", 1}});
    game.drop(hat, room(), {100, 40});
    Role& role = putIn("child");
    const Movable* outfit = role.getClothesNode();
    drawCurtain();
    EXPECT_EQ(hat.owner(), &role);
    // Compares the node itself, not its tag, so swapping in an equal outfit would fail too.
    EXPECT_EQ(role.getClothesNode(), outfit);
}

TEST_F(BathHouse, TopOfAStackOfAnotherKindIsLeftAndKept) {
    clearHangers();
    Movable& clothes = game.add("D_clothes", {{"tag", 5}});
    game.drop(clothes, room(), {100, 40});
    Movable& toy = game.add("D_toy", {{"tag", 85}});
    toy.standOn(clothes, {.pos = {40, 30}});
    const auto id = toy._myInfo->id;
    putIn("child");
    drawCurtain();
    restart();
    ASSERT_NE(byRecord(id), nullptr);
    // The toy's owner is not the room but something that hangs directly in the room, so the toy is
    // still held by an item there.
    EXPECT_EQ(byRecord(id)->owner()->getParent(), &room());
}

TEST_F(BathHouse, EmptyHangerTakesAnOutfit) {
    Item& hanger = item("S_hanger");
    Movable& clothes = *hanger.heldItems().at(0);
    game.drop(clothes, MivoTool::rootNode(), {1600, 100});
    game.wait(1);
    game.drop(clothes, hanger, {15, -20});
    EXPECT_EQ(clothes.owner(), &hanger);
    EXPECT_THAT(clothes.point(), Near(19, 17, 0.1));
}

}  // namespace
}  // namespace daytrip::parkwater
