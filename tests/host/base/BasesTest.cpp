/*
 * Plays with the furniture of a yard, such as a bin, doors, seats, a lamp and a controller, and
 * checks what each accepts and how it answers. Things are dropped and tapped as a player would do
 * it. Many tests then restart or enter again before they look, so that the state they check must
 * come from the save.
 */
#include "host/base/Furniture.h"
#include "support/YardTest.h"

namespace daytrip {
namespace {

using Bases = YardTest;

/// A class of its own for the table's entry, which adds nothing but being one.
class OwnTable final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_table";
    using Furniture::Furniture;
};

// Furniture answers touches as its entry says, so that a plain table never keeps a touch from what
// lies behind it; a class of its own may do more with them.
TEST_F(Bases, FurnitureAnswersTouchesByItsEntryOrItsOwnClass) {
    EXPECT_FALSE(item("S_table").wantsTouches());
    EXPECT_TRUE(item("S_door").wantsTouches());
    EXPECT_TRUE(MivoTool::build<OwnTable>(root(), {{"position", Point{300, 100}}}).wantsTouches());
}

TEST_F(Bases, ABinSwallowsForGoodButKeepsWhatIsLeftInMidThrow) {
    game.drop(cup(), item("S_bin"), {50, 100});
    // Leaves while the cup is still falling. It must be there again afterwards, as the next drop
    // uses it.
    game.wait(0.1);
    reenter();
    game.drop(cup(), item("S_bin"), {50, 100});
    game.wait(0.4);
    EXPECT_TRUE(game.items("D_cup").empty());
    restart();
    EXPECT_TRUE(game.items("D_cup").empty());
}

TEST_F(Bases, ABinRefusesWhatCarriesARole) {
    Movable& tyre = game.add("D_tyre", {});
    Role& baby = game.role("baby");
    game.drop(baby, tyre, {tyre.cw() / 2, 30});
    ASSERT_EQ(baby.owner(), &tyre);
    const Ref<Movable> kept = tyre;
    game.drop(tyre, item("S_bin"), {50, 100});
    game.wait(1);
    // Checked before the tyre is used again, as a bin that swallowed it would leave the reference
    // dangling.
    ASSERT_TRUE(kept);
    EXPECT_EQ(baby.owner(), &tyre);
}

TEST_F(Bases, AShutDoorLocksWhatIsBehindIt) {
    const auto canReachBall = [this] {
        // Brings the ball into view first, so that only the door can keep it out of reach.
        game.look(item("D_ball"));
        return game.grabPoint(item("D_ball")).has_value();
    };
    EXPECT_FALSE(canReachBall());
    game.drop(cup(), item("S_cupboard"), {40, 30});
    EXPECT_EQ(cup().owner(), nullptr);

    game.tap(item("S_door"));
    restart();
    EXPECT_TRUE(canReachBall());
    game.drop(cup(), item("S_cupboard"), {40, 30});
    EXPECT_EQ(cup().owner(), &item("S_cupboard"));
}

TEST_F(Bases, ASeatTakesOneRoleAndAShelfNone) {
    Role& first = game.role("child");
    Role& second = game.role("adult");
    game.drop(first, item("S_chair"), {60, 60});
    game.drop(second, item("S_chair"), {60, 60});
    EXPECT_EQ(item("S_chair").heldRoles(), std::vector{&first});
    game.wait(1);
    game.drop(first, item("S_table"), {400, 120});
    EXPECT_EQ(first.owner(), nullptr);
    EXPECT_TRUE(first.isStanding());
}

TEST_F(Bases, ALampLeftOffDarkensTheNextVisitSilently) {
    game.tap(item("S_lamp"));
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 10);
    game.restart();
    // Takes what was played so far, so that the check below sees only what entering the yard
    // plays.
    game.played();
    game.enter("yard");
    EXPECT_THAT(game.played(), ::testing::IsEmpty());
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 10);
    game.tap(item("S_lamp"));
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 0);
}

TEST_F(Bases, AControllerTellsItsRideOfSpeedOnlyWhileOn) {
    auto& ctr = item<YardCtr>("S_ctr");
    game.tap(ctr, Point{67, 100});
    EXPECT_DOUBLE_EQ(ctr.getRate(), 0.5);
    game.tap(ctr, Point{146, 135});
    game.tap(ctr, Point{146, 135});
    game.tap(ctr, Point{67, 190});
    // The rate set while off is not told, the second tap on the same spot adds nothing, and the
    // last tap is the one speed told.
    EXPECT_EQ(ctr.told, "on speed ");

    restart();
    auto& again = item<YardCtr>("S_ctr");
    EXPECT_TRUE(again._isOpen);
    EXPECT_EQ(again.getRate(), 1);
    again.stopEvent();
    // Only the stop is told: coming back switched on told the ride nothing.
    EXPECT_EQ(again.told, "off ");
}

TEST_F(Bases, AHeightBoardMarksTheRolesHead) {
    Role& child = game.role("child");
    const double height = child.ch();
    game.drop(child, item("S_base_measurement"), {50, 10});
    restart();
    // The mark sits 4 above the child's height, also after a restart.
    EXPECT_NEAR(sprites("measurement/1/btn")[0]->py(), height + 4, 1e-6);
}

}  // namespace
}  // namespace daytrip
