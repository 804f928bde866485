/*
 * Plays through the grill house of the ski resort: its lights, hanging things, seats, bin, freezer
 * and stove. The fixture first moves the roles out of the way, because one standing where
 * something is dropped could receive it instead. Many cases act, wait for a movement to end and
 * act again, to show both what is accepted and what is refused. The last one sweeps over the loose
 * things of the whole resort to prove that they can be grabbed.
 */
#include "support/PlayTest.h"

namespace daytrip::skiresort {
namespace {

using ::testing::Contains;
using ::testing::EndsWith;

class GrillHouse : public PlayTest {
protected:
    GrillHouse() : PlayTest("skiresort") {}

    /// Clears the room, so that no role stands in a drop's way.
    void SetUp() override {
        PlayTest::SetUp();
        // The step is added before each use, so the first role goes to x 1390, the second to 1480
        // and so on in a row.
        for (double x = 1300; Item * role : game.items(Role::TAG)) {
            role->as<Role>()->placeNode(MivoTool::rootNode(), {.pos = {x += 90, 720}});
        }
    }
    Movable& cup() { return game.add("D_cup", {{"tag", 3}}); }
};

TEST_F(GrillHouse, TheLogoBlinksUntilTappedAndIgnoresASecondQuickTap) {
    // Takes four samples 0.3 s apart and counts the different pictures: two while the logo blinks,
    // one when it is steady.
    const auto looks = [this] {
        std::set<std::string> seen;
        for (int i = 0; i < 4; ++i) {
            game.wait(0.3);
            seen.insert(item("S_bbqlight").imagePath());
        }
        return seen.size();
    };
    EXPECT_EQ(looks(), 2U);
    game.tap(item("S_bbqlight"));
    // If this tap counted, it would undo the first one and the logo would blink again after the
    // restart.
    game.tap(item("S_bbqlight"));
    restart();
    EXPECT_EQ(looks(), 1U);
    EXPECT_THAT(item("S_bbqlight").imagePath(), EndsWith("0_1.png"));
    game.tap(item("S_bbqlight"));
    EXPECT_EQ(looks(), 2U);
}

TEST_F(GrillHouse, TheLampDimsTheWorldWhileItIsOff) {
    game.tap(item("S_lamp"));
    EXPECT_THAT(game.played(), Contains(26104114));
    restart();
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 10);
    EXPECT_FALSE(particles("dengchenlz")[0]->isActive());
    game.tap(item("S_lamp"));
    // The mask fades, so its opacity is read a little later and not straight after the tap.
    game.wait(0.3);
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 0);
    EXPECT_TRUE(sprites("light/light")[0]->isShown());
    EXPECT_THAT(item("S_lamp").point(), Near(150.9, 247.8, 1e-6));
}

TEST_F(GrillHouse, TheDarkestRoomOnTheNarrowestScreenDrawsWithinTheBudget) {
    game.tap(item("S_lamp"));
    // Night and window size are both set before the scene is entered again, so that it is built
    // with the two in force; the lamp was switched off before.
    storeDayOrNight(1);
    game.host().resizeWindow({1080, 720});
    reenter();
    MivoTool::rootNode().scrollTo(-100);
    game.wait(5.5);
    game.draw();
    // The limit is on painted area: everything drawn in the frame may together cover the screen at
    // most 5.9 times.
    EXPECT_LE(game.drawStats().screensFilled, 5.9);
}

TEST_F(GrillHouse, HangingThingsSwingOncePerTap) {
    // The seconds tell when the swing is at the given angle: the plant is at -4 degrees after 0.7
    // s, the frame at 5 after 0.2 s.
    for (const auto& [type, sound, seconds, angle] :
         {std::tuple{"S_chlorophytum", 26108007, 0.7, -4}, {"S_photoframe", 26106002, 0.2, 5}}) {
        game.tap(item(type));
        game.wait(seconds);
        EXPECT_NEAR(item(type).rotate(), angle, 0.01);
        // Comes in mid-swing and must be ignored, which the count of one sound below confirms.
        game.tap(item(type));
        game.wait(4.2);
        // played() hands over the sounds since it was last asked, so this also empties the list,
        // and the check after the third tap can only be met by a new sound.
        EXPECT_EQ(std::ranges::count(game.played(), sound), 1);
        EXPECT_NEAR(item(type).rotate(), 0, 1e-6);
        game.tap(item(type));
        EXPECT_THAT(game.played(), Contains(sound));
    }
}

TEST_F(GrillHouse, AChairSeatsOneRoleOrHoldsSmallThings) {
    game.drop(game.role("child"), item("S_chair", 2), {50, 70});
    restart();
    Item& chair = item("S_chair", 2);
    EXPECT_TRUE(chair.flipX());
    ASSERT_EQ(chair.heldRoles().size(), 1U);
    Role& role = *chair.heldRoles()[0];
    EXPECT_THAT(role.point(), Near(50, 20, 1e-6));
    EXPECT_FALSE(role.isStanding());
    // Frees the seat, so that the chair can take the cup next. With the cup on it, the same role
    // is then refused.
    game.drop(role, MivoTool::rootNode(), {4850, 40});
    game.wait(0.5);

    Movable& thing = cup();
    game.drop(thing, chair, {95, 120});
    EXPECT_THAT(thing.point(), Near(85, 73, 1e-6));
    game.drop(role, chair, {30, 70});
    EXPECT_TRUE(chair.heldRoles().empty());
}

TEST_F(GrillHouse, TheBinSwallowsThingsFromAboveButNoRole) {
    // Hands out the id alone, because the cup will no longer exist when the test asks for it.
    const auto id = [this] {
        Movable& thing = cup();
        game.drop(thing, item("S_dustbin"), {20, 110});
        return thing._myInfo->id;
    }();
    game.wait(0.4);
    EXPECT_EQ(particles("lajitonglz").size(), 1U);
    Role& role = game.role("baby");
    const auto roleId = role._myInfo->id;
    game.drop(role, item("S_dustbin"), {38, 60});
    game.wait(1);
    // Looking up the records after a restart shows that the cup is gone from the saved state too,
    // and that the role is still in it.
    restart();
    EXPECT_FALSE(byRecord(id));
    EXPECT_TRUE(byRecord(roleId));
}

TEST_F(GrillHouse, FoodComesOutOfAnOpenFreezerDoorAndCooksOnTheGrill) {
    Item& freezer = item("S_freezer");
    Movable& food = *freezer.heldItems()[0];
    game.look(freezer);
    // Behind the closed door the food offers no point to grab; the tap on the door and the wait
    // have to come first.
    EXPECT_FALSE(game.grabPoint(food));
    game.tap(item("S_freezerdoor"));
    game.wait(0.4);
    game.drop(food, item("S_stove"), {85, 70});
    game.wait(1);
    EXPECT_EQ(food.owner(), &item("S_stove"));
    EXPECT_THAT(food.imagePath(), EndsWith("70_2.png"));
    // Too far to the side at x 200, so the freezer refuses the food; at x 70 and the same height
    // it takes it back.
    game.drop(food, freezer, {200, 120});
    EXPECT_NE(food.owner(), &freezer);
    game.wait(1);
    game.drop(food, freezer, {70, 120});
    EXPECT_EQ(food.owner(), &freezer);
}

TEST_F(GrillHouse, EveryLooseThingOfTheResortCanBeReached) {
    for (const std::size_t door : {0, 1}) {
        game.tap(item("S_freezerdoor", door));
    }
    game.wait(0.4);
    int count = 0;
    for (Node* node : game.nodes()) {
        auto* thing = node->as<DynamicNode>();
        if (!thing || !thing->isShown()) {
            continue;
        }
        // Counted ahead of the test for ice, so things that are frozen in belong to the 80
        // although no grab is tried on them.
        ++count;
        // What is frozen in comes out at a tap on its ice.
        if (!thing->owner() || !thing->owner()->isCategory("d_ice")) {
            game.look(*thing);
            EXPECT_TRUE(game.grabPoint(*thing)) << thing->imagePath();
        }
    }
    // Without an exact number the loop would also pass if things were missing or hidden.
    EXPECT_EQ(count, 80);
}

}  // namespace
}  // namespace daytrip::skiresort
