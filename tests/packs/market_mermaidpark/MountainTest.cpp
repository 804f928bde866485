/*
 * Plays the mountain puzzle, in which three slots each light up for a fitting piece and the stone
 * door rises once all three are lit. The tests drop pieces into the slots and then look at the
 * door, the chest behind it and the cave, often after a restart to see what was saved. Solving
 * takes effect at once in the door's state, but the slots' removal and the door's ride take game
 * time, so the waits matter.
 */
#include "host/item/TreasureBox.h"
#include "host/store/ST.h"
#include "packs/market_mermaidpark/node/mountain/S_groove.h"
#include "packs/market_mermaidpark/node/mountain/S_mountain.h"
#include "packs/market_mermaidpark/node/mountain/S_stoneDoor.h"
#include "support/PlayTest.h"

namespace daytrip::mermaidpark {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Mountain : public PlayTest {
protected:
    Mountain() : PlayTest("park") {}

    void put(Node& piece, std::size_t slot) { game.drop(piece, item<S_groove>(slot), {45, 10}); }
    // Meant for slots that are still there, as solving takes them away.
    bool isLit(std::size_t slot) const {
        return sprites("groove/1_0", &item<S_groove>(slot)).at(0)->isVisible();
    }
    void solve() {
        put(item("D_diamond"), 2);
        put(item("D_flower"), 0);
        put(item("D_mould"), 1);
    }
    S_mountain& mountain() const { return item<S_mountain>(); }
    S_stoneDoor& door() const { return item<S_stoneDoor>(); }
};

TEST_F(Mountain, SlotHoldsAnythingSmallButLightsOnlyForItsPiece) {
    struct Case {
        const char* type;
        int tag;
        std::size_t slot;
        int sound;  ///< 0 when it stays dark.
    };
    for (const Case& c : {Case{"D_flower", 1, 0, 26110001},
                          {"D_flower", 1, 2, 0},
                          {"D_sandpile", 0, 1, 0},
                          {"D_sandpile", 2, 1, 26110002},
                          {"D_diamond", 2, 2, 26110003}}) {
        SCOPED_TRACE(fmt::format("{} {} in {}", c.type, c.tag, c.slot));
        game.look(item("S_tyre", 2));
        Movable& piece = game.add(c.type, {{"tag", c.tag}});
        put(piece, c.slot);
        EXPECT_THAT(footIn(piece, item<S_groove>(c.slot)), Near(45, 8, 0.5));
        EXPECT_EQ(isLit(c.slot), c.sound != 0);
        // The count is compared with a bool, so a fitting piece must sound exactly once and
        // another not at all. Slot 2, for example, answers with 26110003.
        EXPECT_EQ(std::ranges::count(game.played(), 26110001 + c.slot), c.sound != 0);
        game.drop(piece, mountain(), {400, -30});
        game.wait(1);
        EXPECT_FALSE(isLit(c.slot));
        EXPECT_EQ(piece.scale(), 1);
    }
    // The slots were filled one after another, never all at once, so the door has had no reason to
    // open.
    EXPECT_FALSE(door().isOpen());
}

TEST_F(Mountain, PiecesStayInTheirSlotsAndTheDoorStaysShutUntilTheThird) {
    put(item("D_flower"), 0);
    put(item("D_diamond"), 2);
    game.tap(door());
    game.played();
    restart();
    EXPECT_TRUE(isLit(0) && isLit(2) && !isLit(1));
    // A piece found in its slot on loading lights it silently.
    EXPECT_THAT(game.played(), Not(Contains(26110001)));
    EXPECT_FALSE(door().isOpen());
    EXPECT_FALSE(game.grabPoint(item("D_treasureBox")));
    put(item("D_mould"), 1);
    EXPECT_TRUE(door().isOpen());
}

TEST_F(Mountain, SolvingGrindsTheDoorUpAndLightsTheChestForGood) {
    solve();
    EXPECT_FALSE(game.grabPoint(item("D_mould")));
    game.wait(2.1);
    EXPECT_THAT(game.items("S_groove"), IsEmpty());
    EXPECT_THAT(game.played(), Contains(26109004).Times(1));
    // The door climbs 25 units a second from 120, so after 2.1 seconds it should be near 172.5.
    EXPECT_NEAR(door().py(), 120 + 2.1 * 25, 4);
    EXPECT_FALSE(item<TreasureBox>("D_treasureBox")._isShowEff);
    // A tap during the ride must not stop or turn the door; it still arrives below.
    game.tap(door());
    game.wait(6.6);
    EXPECT_THAT(door().point(), Near(600, 312, 0.5));
    EXPECT_EQ(mountain().skew(), Point());
    EXPECT_TRUE(item<TreasureBox>("D_treasureBox")._isShowEff);
    EXPECT_TRUE(game.grabPoint(item("D_treasureBox")));

    restart();
    EXPECT_THAT(game.items("S_groove"), IsEmpty());
    EXPECT_EQ(door().py(), 320);
    // Once solved, the door obeys taps: this one shuts it and the next opens it.
    game.tap(door());
    game.wait(0.5);
    EXPECT_THAT(door().point(), Near(600, 120, 0.1));
    game.tap(door());
    EXPECT_TRUE(door().isOpen());
}

TEST_F(Mountain, PiecesGoWithTheirSlotsWhenTheParkIsLeftAtOnce) {
    solve();
    // No time passes after solving, so the clearing of the slots cannot rely on an animation
    // having finished.
    restart();
    EXPECT_THAT(game.items("D_mould"), IsEmpty());
    EXPECT_THAT(game.items("D_flower"), SizeIs(2));
    EXPECT_TRUE(mountain().isSolved());
}

TEST_F(Mountain, PuzzleFoundCompleteWhileLoadingIsSolvedWithItsSlotsAndDoor) {
    solve();
    // Sets the saved state back to 1 while the pieces count as placed, so that loading has to
    // finish the puzzle itself and bring the number to 2.
    ST::setNumber("IS_ACTIVE_MOUNTAIN", 1);
    door().saveParam("status", 1);
    restart();
    game.wait(9);
    EXPECT_THAT(game.items("S_groove"), IsEmpty());
    EXPECT_TRUE(mountain().isSolved());
    EXPECT_EQ(ST::getNumber("IS_ACTIVE_MOUNTAIN"), 2);
}

TEST_F(Mountain, OpenCaveTakesRolesAndTheLedgeOnlyThings) {
    Role& child = game.role("child");
    Movable& cup = game.add("D_cup", {{"tag", 3}});
    // The first point is the cave behind the shut door, the second the ledge. The ledge does take
    // the cup further down.
    for (const Point refused : {Point{600, 150}, {750, 420}}) {
        game.drop(child, mountain(), refused);
        game.wait(2);
        EXPECT_EQ(child.owner(), nullptr);
    }
    game.drop(cup, mountain(), {750, 480});
    EXPECT_THAT(footIn(cup, mountain()), Near(750, 410, 0.5));

    solve();
    game.wait(9);
    game.drop(child, mountain(), {570, 220});
    // Kept because the restart rebuilds the items; the role is found again by its record.
    const auto id = child._myInfo->id;
    restart();
    EXPECT_THAT(byRecord(id)->point(), Near(598.8, 140.3, 0.1));
    EXPECT_DOUBLE_EQ(byRecord(id)->scale(), 0.85);
}

TEST_F(Mountain, SecondFingerDoesNotReachTheChestThroughTheShutDoor) {
    auto& chest = item<Movable>("D_treasureBox");
    game.press(door());
    game.down(chest.getBoundingBoxWorld().center(), 1);
    EXPECT_FALSE(chest.isDragged());
}

TEST_F(Mountain, ShutChestPutInASlotSpillsItsCoinsInPlainView) {
    Movable& chest = game.add("D_treasureBox", {{"tag", 1}});
    Movable& coin = MivoTool::loadDynamic("D_coin", {{"tag", 1}}, chest);
    // Two taps open the chest and shut it again, which leaves the coin hidden inside.
    for (int tap = 0; tap < 2; ++tap) {
        game.tap(chest);
        game.wait(0.5);
    }
    ASSERT_FALSE(coin.isShown());
    put(chest, 0);
    game.wait(2);
    EXPECT_EQ(coin.owner(), nullptr);
    EXPECT_TRUE(game.grabPoint(coin));
}

TEST_F(Mountain, WaterfallIsHeardOnlyNearby) {
    // An optional without a value does not equal 0, so the sound must be running already, merely
    // silent.
    EXPECT_EQ(game.volumeOf("26112001"), 0);
    game.look(mountain());
    game.wait(0.1);
    EXPECT_GT(game.volumeOf("26112001").value_or(0), 0.9);
}

}  // namespace
}  // namespace daytrip::mermaidpark
