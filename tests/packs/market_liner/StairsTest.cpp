/*
 * Checks the stairs between the two floors: who climbs, where they arrive, and what stays behind.
 * climb() drops a role and steps the game until the other floor opens, which replaces the nodes of
 * the old one. Tests therefore keep record ids and find their roles and cups again with
 * byRecord().
 */
#include "packs/market_liner/layer/MainLayer.h"
#include "support/PlayTest.h"

namespace daytrip::liner {
namespace {

class Stairs : public PlayTest {
protected:
    Stairs() : PlayTest("liner") {}

    Item& stairs() { return item("S_stair"); }
    /// Drops the role on the stairs, and waits until the other floor has just opened.
    void climb(Movable& role) {
        const int from = mainLayer()._nowIndex;
        game.drop(role, stairs(), {120, 100});
        // Small steps stop right at the change of floor, so callers can still see the start of the
        // arrival. The limit of 300 keeps a role that does not climb from hanging the test.
        for (int step = 0; step < 300 && mainLayer()._nowIndex == from; ++step) {
            game.wait(kStepSeconds);
        }
        // A failed ASSERT returns from climb() alone; the calling test goes on.
        ASSERT_NE(mainLayer()._nowIndex, from);
    }
};

TEST_F(Stairs, ARoleClimbsUpAndDownWithoutWhatItHeld) {
    Role& role = game.role("child");
    Movable& cup = game.add("D_cup", {{"tag", 3}});
    role.hold(cup, role.socket(Role::LeftHand));
    const auto id = role._myInfo->id;
    const auto cupId = cup._myInfo->id;

    climb(role);
    EXPECT_NEAR(byRecord(id)->scale(), 0.7, 0.01);
    // The cup has stayed on the floor below, where it is found again after the way back.
    EXPECT_EQ(byRecord(cupId), nullptr);
    game.wait(3);
    EXPECT_THAT(game.played(), testing::IsSupersetOf({26116029, 26116030}));
    EXPECT_THAT(footIn(*byRecord(id), *mainLayer()._linerBg), Near(890 + 470, 162, 18));
    EXPECT_EQ(byRecord(id)->scale(), 1);

    climb(*byRecord(id));
    game.wait(3);
    restart();
    EXPECT_THAT(footIn(*byRecord(id), item("S_liner")), Near(582, 431, 11));
    EXPECT_NE(byRecord(cupId), nullptr);
}

TEST_F(Stairs, ARoleLeftHalfwayStandsWithinReachAtTheNextVisit) {
    Role& role = game.role("adult");
    const auto id = role._myInfo->id;
    climb(role);
    // Long before the 3 seconds that the other test allows for the arrival. The role is then found
    // near 890 + 300 = 1190, short of the 1360 of a finished climb.
    game.wait(0.6);
    game.leave();
    game.enter("liner", {.nowIndex = 2});
    game.wait(1);
    Movable& stranded = *byRecord(id);
    EXPECT_NEAR(footIn(stranded, *mainLayer()._bg).x, 890 + 300, 25);
    EXPECT_GT(stranded.getBottomY(), 0);
    EXPECT_EQ(stranded.scale(), 1);
    game.look(stranded);
    EXPECT_TRUE(game.grabPoint(stranded));
}

TEST_F(Stairs, ABabyStaysAndSmallThingsRestOnTheSteps) {
    // Release and resting points: the first two cups drop, from 90 to 71 and from 400 to 281, and
    // the third is lifted from 5 to 11.
    for (const auto& [release, rest] : {std::pair<Point, Point>{{140, 90}, {140, 71}},
                                        {{235, 400}, {235, 281}},
                                        {{120, 5}, {120, 11}}}) {
        Movable& cup = game.add("D_cup", {{"tag", 3}});
        game.drop(cup, stairs(), release);
        EXPECT_EQ(cup.owner(), &stairs());
        EXPECT_THAT(footIn(cup, stairs()), Near(rest.x, rest.y, 1));
    }
    // Wider than the top step.
    Movable& plate = game.add("D_plate", {});
    // The plate is also moved sideways, from 200 to 234.
    game.drop(plate, stairs(), {200, 350});
    EXPECT_THAT(footIn(plate, stairs()), Near(234, 281, 1));

    Role& baby = game.role("baby");
    game.drop(baby, stairs(), {120, 20});
    game.wait(4);
    EXPECT_EQ(mainLayer()._nowIndex, 1);
    EXPECT_EQ(baby.getParent(), &item("S_liner"));
}

}  // namespace
}  // namespace daytrip::liner
