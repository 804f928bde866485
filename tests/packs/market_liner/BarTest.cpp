#include "packs/market_liner/ItemsTest.h"
#include "packs/market_liner/node/bar/S_chair.h"

namespace daytrip::liner {
namespace {

using Bar = ItemsTest<1>;

TEST_F(Bar, EachTapFillsWhatStandsUnderItAndStopsFiveSecondsAfterItsLastStart) {
    Item& machine = item("S_drink_machine");
    auto& shaker = item<Movable>("D_shaker");
    ASSERT_TRUE(keeps(machine, shaker, {60, 30}));
    EXPECT_THAT(shaker.point(), Near(67.8, 19, 0.01));
    EXPECT_THAT(shaker.heldItems(), IsEmpty());
    tapAndWait(item("S_drink_button", 0), 1);
    EXPECT_FALSE(shaker._myInfo->params.has("colorId"));

    Item& middle = item("S_drink_button", 1);
    EXPECT_THAT(tapAndWait(middle, 3), Contains(26102020));
    EXPECT_EQ(shaker._myInfo->params["colorId"].integer(), 21);
    tapAndWait(middle, 0.5);
    tapAndWait(middle, 4.5);
    EXPECT_TRUE(shows("water2/"));
    EXPECT_FALSE(shows("water1/"));
    EXPECT_GT(machine.actionCount(), 0) << "it shakes while any tap runs";
    game.wait(1);
    EXPECT_FALSE(shows("water2/"));
    EXPECT_EQ(machine.point(), Point(388, 43));
}

TEST_F(Bar, IceComesInOneBatchAndStaysBehindTheShutDoor) {
    Item& machine = item("S_ice_machine");
    for (int count = 0; count < 3; ++count) {
        tapAndWait(machine, 0.1, Point{42, 90});
    }
    restart();
    const std::vector<Movable*> cubes = item("S_ice_machine").heldItems();
    EXPECT_THAT(cubes, SizeIs(::testing::AllOf(::testing::Ge(8), ::testing::Le(10))));
    game.look(item("S_ice_machine"));
    for (Movable* cube : cubes) {
        EXPECT_THAT(cube->point(), Near(70, 32.5, 30));
        EXPECT_LE(cube->py(), 40);
        EXPECT_FALSE(game.grabPoint(*cube));
    }
    Movable& mug = cup(item("S_ice_machine"));
    EXPECT_FALSE(keeps(item("S_ice_machine"), mug, {65, 10}));
    EXPECT_THAT(tapAndWait(item("S_ice_machine_door"), 1), Contains(26105040));
    ASSERT_TRUE(keeps(item("S_ice_machine"), mug, {65, 10}));
    EXPECT_EQ(mug.z(), 784);
    restart();
    EXPECT_TRUE(shows("ice_machine/door/2"));
}

TEST_F(Bar, ACubeLiftedInMidFallStaysUnderTheFinger) {
    Item& machine = item("S_ice_machine");
    tapAndWait(item("S_ice_machine_door"), 0.5);
    tapAndWait(machine, 0.32, Point{42, 90});
    Movable& cube = *machine.heldItems().front();
    game.press(cube);
    game.move({600, 300});
    const Point held = cube.point();
    game.wait(1);
    EXPECT_TRUE(cube.isDragged());
    EXPECT_EQ(cube.point(), held);
}

TEST_F(Bar, SpoonScoopsTheFlavourOfItsTub) {
    Item& tub = item("S_ice_cream", 2);
    Movable& spoon = thing(tub, "D_spoon", 8);
    game.drop(spoon, tub, {29, -15});
    ASSERT_THAT(spoon.heldItems(), SizeIs(1));
    EXPECT_EQ(spoon.heldItems().front()->_tag, 217);
}

TEST_F(Bar, FountainWobblesOnceAndPassesDropsToItsTable) {
    Item& fountain = item("S_chocolate_falls");
    EXPECT_THAT(tapAndWait(fountain, 0.1), Contains(26101027));
    EXPECT_THAT(tapAndWait(fountain, 0.5), IsEmpty());
    Movable& mug = cup(fountain);
    game.drop(mug, fountain, {30, 40});
    EXPECT_EQ(mug.owner(), fountain.getParent());
}

TEST_F(Bar, ChairSeatsOneRoleOrHoldsOneThing) {
    S_chair& chair = MivoTool::build<S_chair>(item("S_liner"), {{"position", Point{2700, 200}}});
    Role& first = roleNear(chair);
    ASSERT_TRUE(keeps(chair, first, {50, 20}));
    EXPECT_THAT(first.point(), Near(chair.cw() / 2, 90 - Role::kSeatHeight, 0.01));
    Movable& mug = cup(chair);
    EXPECT_FALSE(keeps(chair, mug, {95, 48}));
    game.drop(first, chair, {-250, 20});
    game.wait(1);
    ASSERT_TRUE(keeps(chair, mug, {95, 100}));
    EXPECT_THAT(mug.point(), Near(98 - mug.cw() / 2, 75, 0.01));
    EXPECT_FALSE(keeps(chair, first, {50, 20}));
}

}  // namespace
}  // namespace daytrip::liner
