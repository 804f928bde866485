/*
 * Plays with the fish tank on floor 2 and the aquarium on floor 1 through the same fixture
 * template. A pressed fish leads its school after the finger, while things dropped in float, sink
 * or come to rest. Positions are compared in the coordinates of the tank, so finger targets are
 * first converted to world space.
 */
#include "packs/market_liner/ItemsTest.h"

namespace daytrip::liner {
namespace {

using FishTank = ItemsTest<2>;
using Aquarium = ItemsTest<1>;

TEST_F(FishTank, SchoolFollowsTheFingerInFormation) {
    Item& tank = item("S_fish_tank");
    std::vector<Movable*> school = tank.heldItems();
    // This narrows the local list; the tank keeps all its items. The order that remains decides
    // which fish is expected at which place in the formation.
    std::erase_if(school, [](const Movable* node) { return !node->isCategory("d_fish"); });
    game.press(*school.back());
    const Point corner = tank.convertToWorldSpace({10, 200});
    game.move(corner);
    game.wait(4);
    // The finger is at (10, 200), but the first fish stops at (50, 150), away from the walls. The
    // others keep their offsets from it: 16 and 16 for the second, 32 and -32 for the sixth.
    EXPECT_THAT(school[0]->point(), Near(50, 150, 0.1));
    EXPECT_THAT(school[1]->point(), Near(66, 166, 0.1));
    EXPECT_THAT(school[5]->point(), Near(82, 118, 0.1));
    game.up(corner);
    game.wait(0.4);
    EXPECT_TRUE(game.volumeOf("26130021"));
    game.wait(4);
    EXPECT_FALSE(game.volumeOf("26130021"));
    EXPECT_THAT(particles("tuowei_yu"), IsEmpty());
}

TEST_F(FishTank, TheSixteenthFishJustFloats) {
    Item& tank = item("S_fish_tank");
    Movable* last = nullptr;
    // Counting starts at 7 for the fish already in the tank, so the nine added here make sixteen.
    for (int count = 7; count < 16; ++count) {
        last = &thing(tank, "D_fish", 18);
        ASSERT_TRUE(keeps(tank, *last, {400, 100}));
    }
    game.press(*last);
    game.move(tank.convertToWorldSpace({60, 100}));
    game.wait(3);
    // The last fish stays around its drop point although it is the one being pressed, while the
    // front one goes to the finger.
    EXPECT_THAT(last->point(), Near(400, 100, 21));
    EXPECT_THAT(tank.heldItems().front()->point(), Near(60, 100, 6));
}

TEST_F(FishTank, ASinkerIsOnTheBottomEvenAfterLeavingInMidFall) {
    Movable& sinker = thing(item("S_fish_tank"), "D_fish", 16);
    const auto id = sinker._myInfo->id;
    ASSERT_TRUE(keeps(item("S_fish_tank"), sinker, {100, 150}));
    game.wait(0.2);
    // Still falling, so restart() interrupts the sinking. Afterwards the fish must be on the
    // bottom at once, without further waiting.
    EXPECT_GT(sinker.py(), 50);
    EXPECT_THAT(particles("paopao2", &sinker), SizeIs(1));
    restart();
    EXPECT_THAT(byRecord(id)->point(), Near(100, 5, 5));
}

TEST_F(Aquarium, FishFloatAndOtherThingsRestOnARockOrSink) {
    Item& aquarium = item("S_aquarium");
    Movable& fish = thing(aquarium, "D_fish", 1);
    ASSERT_TRUE(keeps(aquarium, fish, {25, 300}));
    // Dropped at x 25, the fish is pushed in until its left edge is at 80; one 40 wide would be
    // centred at 100.
    EXPECT_THAT(fish.point(), Near(80 + fish.cw() / 2, 300, 0.5));
    // Higher up, the tank lies under the ceiling.
    ASSERT_TRUE(keeps(aquarium, fish, {150, 380}));
    // The upper edge is held at 345, so a fish 30 high comes to rest at 315.
    EXPECT_THAT(fish.point(), Near(150, 345 - fish.ch(), 0.5));
    ASSERT_TRUE(keeps(aquarium, fish, {25, 300}));
    EXPECT_THAT(game.played(), Contains(26130023));

    Movable& mug = cup(aquarium);
    ASSERT_TRUE(keeps(aquarium, mug, {130, 195}));
    game.wait(1.3);
    EXPECT_THAT(mug.point(), Near(130, 195, 0.5));
    EXPECT_THAT(particles("paopao2", &fish), SizeIs(1));
    ASSERT_TRUE(keeps(aquarium, mug, {130, 350}));
    // While it sinks from 350 to 86.3 the mug cannot be touched; once it has landed it can again.
    EXPECT_TRUE(mug._ignoreTouch);
    game.wait(2);
    EXPECT_THAT(mug.point(), Near(130, 86.3, 0.5));
    EXPECT_FALSE(mug._ignoreTouch);
    EXPECT_FALSE(keeps(aquarium, roleNear(aquarium), {130, 250}));
}

TEST_F(Aquarium, TheSchoolLedToTheTopOfTheScreenStaysInSightBelowTheCeiling) {
    Item& aquarium = item("S_aquarium");
    std::vector<Movable*> school = aquarium.heldItems();
    std::erase_if(school, [](const Movable* node) { return node->_tag != 18; });
    ASSERT_THAT(school, SizeIs(7));
    // The x of the press is kept, so the school is led straight up to the last row of the screen.
    const Point start = game.press(*school.front());
    game.move({start.x, V::h() - 1});
    game.wait(4);
    game.up({start.x, V::h() - 1});
    for (Movable* fish : school) {
        // The room's ceiling covers the top 45 of the screen here.
        EXPECT_LT(fish->getBoundingBoxWorld().top(), V::h() - 45);
        EXPECT_TRUE(game.grabPoint(*fish));
    }
}

}  // namespace
}  // namespace daytrip::liner
