/*
 * Plays what stands along the walk: the restroom, bench, desk and bin, the guards, the hopscotch
 * grid, the cable car's stair, the trampoline, and the lamps and weather. Nearly all tests drop or
 * tap something, wait for the movement to end and check who holds the thing, where its foot is or
 * what its pictures show. Where a state has to last, the test restarts the game and finds its
 * nodes again by item or by record id. Sounds are counted from one look to the next.
 */
#include "ParkadvenTest.h"

namespace daytrip::parkadven {
namespace {

constexpr int kFlush = 26104104;

class Restroom : public ParkadvenTest {
protected:
    Item& toilet() { return item("S_restroom_toilet"); }

    // Without a local point the tap is left to choose its own place on the thing. The half second
    // lets the door, lid or paper move before the next step.
    void tapAndWait(Item& thing, std::optional<Point> local = {}) {
        game.tap(thing, local);
        game.wait(0.5);
    }
};

TEST_F(Restroom, SeatsARoleWhileDoorAndLidAreOpenAndFlushesAfterIt) {
    Role& role = game.role("child");
    // The door is still shut, so the toilet refuses the role. The same drop is accepted once the
    // door has been tapped.
    game.drop(role, toilet(), {65, 60});
    game.wait(1);
    EXPECT_EQ(role.owner(), nullptr);
    tapAndWait(item("S_restroom_door"));
    game.drop(role, toilet(), {65, 60});
    ASSERT_EQ(role.owner(), &toilet());

    restart();
    Role& sitter = *toilet().heldRoles().at(0);
    EXPECT_EQ(sitter._status, Role::Sitting);
    tapAndWait(toilet(), Point{65, 8});
    EXPECT_EQ(sprites("toilet/cover/2").size(), 1U);
    // Throws away the sounds so far, so that the count below holds just what the role's leaving
    // sets off.
    game.played();
    game.drop(sitter, item("S_chair"), {130, 40});
    EXPECT_EQ(timesPlayed(kFlush), 1);
}

TEST_F(Restroom, TheHandleFlushesOnlyWithTheLidDown) {
    constexpr Point kHandle{106, 156};
    tapAndWait(item("S_restroom_door"));
    tapAndWait(toilet(), kHandle);
    EXPECT_EQ(timesPlayed(kFlush), 0);
    restart();
    tapAndWait(toilet(), kHandle);
    tapAndWait(toilet(), kHandle);
    // The count above has emptied the list, so this one covers the two taps after the restart, of
    // which exactly one flushes.
    EXPECT_EQ(timesPlayed(kFlush), 1);
}

TEST_F(Restroom, FlushedPaperIsGoneForGood) {
    const std::size_t papers = game.items("D_paper").size();
    tapAndWait(item("S_restroom_door"));
    tapAndWait(item("S_restroom_rollPaper"));
    EXPECT_EQ(timesPlayed(kFlush), 1);
    EXPECT_EQ(game.items("D_paper").size(), papers);
    // There is no wait after this tap: the restart comes at once, and the paper on its way must
    // not return from the saved game.
    game.tap(item("S_restroom_rollPaper"));
    restart();
    EXPECT_EQ(game.items("D_paper").size(), papers);
}

using Promenade = ParkadvenTest;

TEST_F(Promenade, TheBenchSeatsOneAndTheDeskSendsRolesToItsRight) {
    Item& bench = item("S_chair");
    Role& first = game.role("child");
    Role& second = game.role("adult");
    game.drop(first, bench, {60, 30});
    // The drops are 160 units apart, and still the bench keeps just the role that came first.
    game.drop(second, bench, {220, 30});
    game.wait(1);
    EXPECT_THAT(bench.heldRoles(), testing::ElementsAre(&first));

    Item& desk = item("S_desk");
    game.drop(second, desk, {20, 150});
    game.wait(1.5);
    // It may step aside from the bottles that it would hide on the shop's desk beside.
    EXPECT_GT(second.getBoundingBoxWorld().center().x, desk.getBoundingBoxWorld().right());
    Movable& drink = game.add("D_drinks", {{"tag", 4}});
    game.drop(drink, desk, {330, 170});
    // Dropped at x 330, the drink is set down at height 140 with its foot half a width left of
    // 319, which puts its right edge on 319.
    EXPECT_THAT(footIn(drink, desk), Near(319 - drink.cw() / 2, 140, 0.01));
}

TEST_F(Promenade, TheBinSwallowsThingsButNoRoles) {
    Item& bin = item("S_dustbin");
    // A Ref turns false when its node is gone, which can be tested where a plain reference would
    // dangle. The record's id is read now, while the drink still exists.
    const Ref<Movable> drink = game.add("D_drinks", {{"tag", 4}});
    const std::int64_t id = drink->_myInfo->id;
    game.drop(*drink, bin, {130, 60});
    game.wait(0.4);
    EXPECT_FALSE(drink);
    const Ref<Role> role = game.role("baby");
    game.drop(*role, bin, {130, 60});
    game.wait(1);
    EXPECT_TRUE(role);
    restart();
    EXPECT_EQ(byRecord(id), nullptr);
}

TEST_F(Promenade, GuardsSendDropsToTheFrontOnlyOnTheirOwnSide) {
    // The foot's x is set so that one edge of the drink decides. For the guards at index 0 it is
    // the right edge, caught at 280 and not at 276. For the trampoline's other guard it is the
    // left edge, caught at 137 and not at 141. Caught means that the foot ends more than 4 below
    // the guard.
    struct Case {
        std::string_view type;
        std::size_t index;
        double x;
        bool caught;
    };
    // Roles that stand before a guard would hide the drink, which then comes out in front of them.
    for (Item* role : game.items("RoleNode")) {
        game.drop(*role, MivoTool::rootNode(), {150, 60});
    }
    Movable& drink = game.add("D_drinks", {{"tag", 4}});
    const double half = drink.cw() / 2;
    for (const Case& each : {Case{"S_trampoline_mask", 0, 280 - half, true},
                             Case{"S_trampoline_mask", 0, 276 - half, false},
                             Case{"S_trampoline_mask", 1, 137 + half, true},
                             Case{"S_trampoline_mask", 1, 141 + half, false},
                             Case{"S_vending_machine_mask", 0, 280 - half, true},
                             Case{"S_vending_machine_mask", 0, 276 - half, false}}) {
        Item& guard = item(each.type, each.index);
        game.drop(drink, guard, {each.x, 480});
        game.wait(1.5);
        // Beside the vending machine the floor itself ends just below the guard.
        EXPECT_EQ(footIn(drink, guard).y < -4, each.caught) << each.type << ' ' << each.x;
    }
}

TEST_F(Promenade, ARoleBalancesOnAHopscotchCell) {
    struct Case {
        Point foot;
        int posture;
    };
    Role& role = game.role("child");
    // At the same height, 15 units of x decide which leg is raised: the left one at 55, the right
    // one at 70. At (157, 105) the role stands on both.
    for (const Case& each : {Case{{55, 57}, Role::LeftLegRaised}, Case{{157, 105}, Role::Standing},
                             Case{{70, 57}, Role::RightLegRaised}}) {
        game.drop(role, item("S_toygrid"), each.foot);
        game.wait(0.5);
        EXPECT_EQ(role._status, each.posture) << each.foot.x;
    }
    restart();
    const Role& back = *item("S_toygrid").heldRoles().at(0);
    EXPECT_EQ(back._status, Role::RightLegRaised);
    // The grid holds the role without being its parent: the role stays a child of the root node,
    // and the link has to survive the restart by itself.
    EXPECT_EQ(back.getParent(), &MivoTool::rootNode());
    EXPECT_THAT(footIn(back, item("S_toygrid")), Near(70, 57, 0.01));
}

// Each step takes a foot from 18 below its tread; the top one is in the car's reach.
TEST_F(Promenade, TheCableCarsStairHasFourStepsAndTheCarTakesRidersFromTheTop) {
    Item& stair = item("S_cable_car_stair");
    Movable& coin = game.add("D_coin", {{"size", 0.5}});
    // The treads are at 18, 50, 97 and 115. A drop at 100 is within 18 of the top one and is
    // lifted to 115, while one at 97, exactly 18 below it, stays on its own tread.
    for (const auto& [dropY, landY] : {std::pair{100.0, 115.0}, {97, 97}, {40, 50}, {10, 18}}) {
        game.drop(coin, stair, {120, dropY});
        game.wait(0.5);
        EXPECT_EQ(coin.owner(), &stair) << dropY;
        EXPECT_THAT(footIn(coin, stair), Near(120, landY, 0.01)) << dropY;
    }
    // At 131 the coin is 16 above the top tread, and the stair does not take it.
    game.drop(coin, stair, {120, 131});
    game.wait(0.5);
    EXPECT_NE(coin.owner(), &stair);

    Role& role = game.role("child");
    game.drop(role, stair, {120, 20});
    game.wait(0.25);
    EXPECT_EQ(role.owner(), &stair);
    // A quarter of a second after it took the role, the stair is still larger than its normal
    // size.
    EXPECT_GT(stair.scale(), 1.0);
    game.drop(role, stair, {120, 120});
    EXPECT_EQ(role.owner(), &item("S_cable_car"));
}

TEST_F(Promenade, ARoleBouncesOnTheTrampolineAndComesToRest) {
    Item& trampoline = item("S_trampoline");
    Role& role = game.role("child");
    game.drop(role, trampoline, {170, 70});
    game.wait(0.35);
    EXPECT_GT(role.py(), 200);
    game.tap(trampoline, Point{20, 70});
    game.wait(5);
    EXPECT_NEAR(role.py(), 70, 0.01);
}

TEST_F(Promenade, TheMapBoardComesBackOnInItsOtherMode) {
    // A lamp counts as lit above about half of the full opacity, so one caught while fading still
    // falls on one side. The returned count is a snapshot 2.95 s after the tap.
    const auto tapAndCountLit = [this] {
        game.tap(item("S_mapboard"));
        game.wait(2.95);
        return std::ranges::count_if(sprites("mapboard/on"),
                                     [](const Sprite* lamp) { return lamp->opacity() > 128; });
    };
    EXPECT_EQ(tapAndCountLit(), 0);
    restart();
    EXPECT_EQ(tapAndCountLit(), 12);
    EXPECT_EQ(tapAndCountLit(), 0);
}

TEST_F(Promenade, LampsStayAsTheyWereSwitched) {
    const auto stripeRise = [this] {
        const Sprite& stripe = *sprites("streetlamp/move", &item("S_streetlight")).at(0);
        const double before = stripe.py();
        game.wait(1);
        return stripe.py() - before;
    };
    EXPECT_NEAR(stripeRise(), 30, 0.6);
    // After these two taps and the restart, the stripe that rose 30 units a second must stand
    // still.
    game.tap(item("S_streetlight"));
    game.tap(item("S_streetlight"));
    game.tap(item("S_lantern1", 3));
    restart();
    EXPECT_EQ(stripeRise(), 0);
    const Sprite& light = *sprites("lantern/5_1").at(0);
    EXPECT_EQ(light.opacity(), 0);

    game.tap(item("S_lantern1", 3));
    game.wait(1.4);
    EXPECT_EQ(light.opacity(), 255);
    // The lantern has come fully on and has no action left to run, while 3_1 still has one.
    EXPECT_EQ(light.actionCount(), 0U);
    EXPECT_EQ(sprites("lantern/4_1").at(0)->actionCount(), 0U);
    EXPECT_EQ(sprites("lantern/3_1").at(0)->actionCount(), 1U);
}

TEST_F(Promenade, NightFallsAtATapOnTheSunAndLasts) {
    game.tap(item("S_sun"));
    game.wait(2.5);
    restart();
    const std::vector<Sprite*> tiles = sprites("weather/night");
    // Has to stop the test when it fails, as back() on an empty vector is undefined.
    ASSERT_EQ(tiles.size(), 7U);
    EXPECT_EQ(tiles.back()->opacity(), 200);
}

}  // namespace
}  // namespace daytrip::parkadven
