/*
 * Checks the park outside the pools and the bath house: scrolling, day and night, sprinklers and
 * their sound, and the furniture that takes roles or things. Tests act through taps, drags and
 * drops and then read node state, the main layer's list of water sounds or the played sounds.
 * Several restart the park midway and look nodes up afresh to show that a state lasts. Many
 * placement tests drop just inside and just outside a limit, so their coordinates mark where the
 * accepted area ends.
 */
#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/layer/MainLayer.h"
#include "support/PlayTest.h"

namespace daytrip::parkwater {
namespace {

using ::testing::Contains;

class WaterPark : public PlayTest {
protected:
    WaterPark() : PlayTest("parkwater") {}

    /// The volumes of the running sprinkler sounds that are not paused.
    static std::vector<double> heardWater() {
        std::vector<double> volumes;
        for (const SoundHandle water : mainLayer()._waterSounds) {
            if (sound::isPlaying(water)) {
                // A running sound may have volume 0 and is listed all the same, so callers check
                // the volume separately from the count.
                volumes.push_back(sound::getVolume(water));
            }
        }
        return volumes;
    }
};

TEST_F(WaterPark, EveryLooseItemOfTheLayoutCanBeReached) {
    // Each is passed over once it has been reached, as if a child had taken it away.
    std::vector<Ref<DynamicNode>> left;
    for (Node* node : game.nodes()) {
        // Roles are sorted out first, so none gets into the list, and they are hidden so that they
        // cannot cover an item.
        if (Role* role = node->as<Role>()) {
            role->hide();
        } else if (auto* item = node->as<DynamicNode>(); item && item->isShown() &&
                                                         !item->_ignoreTouch &&
                                                         item->_myInfo->node != "D_ballonRope2") {
            left.emplace_back(item);
        }
    }
    // Keeps the test from passing on an empty list, for which the loops below would do nothing.
    ASSERT_GT(left.size(), 45);
    const auto takeAway = [this](const Ref<DynamicNode>& item) {
        game.look(*item);
        game.wait(kStepSeconds);
        const bool reached = game.grabPoint(*item).has_value();
        // A reached item stops taking touches, which uncovers whatever lies beneath it for later
        // tries.
        item->_ignoreTouch = reached;
        return reached;
    };
    // Repeats until a whole pass reaches nothing new. If a cup listed first lies under a ball
    // listed second, pass one removes only the ball and pass two the cup. Every pass but the last
    // shortens the list, so the loop ends.
    while (std::erase_if(left, takeAway) > 0) {
    }
    for (const Ref<DynamicNode>& item : left) {
        ADD_FAILURE() << item->_myInfo->node << " " << item->_tag;
    }
}

TEST_F(WaterPark, ViewRisesTowardsTheRightEnd) {
    WorldRoot& root = MivoTool::rootNode();
    // The shift stays at -265 for the first 500 units from the right end, then shrinks evenly to 0
    // at 1000; 750 is halfway, hence -132.5. The fixed node has to make up for it and stay at the
    // world origin.
    for (const auto& [toEnd, shift] :
         {std::pair{0.0, -265.0}, {500, -265}, {750, -132.5}, {1000, 0}, {3000, 0}}) {
        root.scrollTo(1280 - 6260 + toEnd);
        game.wait(0.05);
        EXPECT_NEAR(root.worldy(), shift, 0.01) << toEnd;
        EXPECT_THAT(root._fixedNode->worldpoint(), Near(0, 0, 0.01)) << toEnd;
    }
}

TEST_F(WaterPark, NightDarkensTheSkyAndLasts) {
    MivoTool::rootNode().scrollTo(-3100);
    game.wait(0.1);
    game.tap(item("S_sun"));
    game.wait(2.1);
    EXPECT_EQ(mainLayer()._nightBg.back()->opacity(), 200);
    restart();
    // Read without a wait, so the night must be fully there on arrival and not fade in again.
    EXPECT_EQ(mainLayer()._nightBg.back()->opacity(), 200);
    EXPECT_TRUE(item("S_moon").isVisible());
}

TEST_F(WaterPark, OnlyTheNearestSprinklerIsHeard) {
    // The sprinklers stand at x 2876 and 3426; from 2000 or 4300 one is in earshot, one is not.
    for (const double listener : {2000, 4300}) {
        // Puts the listener in the middle of a screen 1280 wide. From 2000 the sprinklers are 876
        // and 1426 away, from 4300 they are 1424 and 874, so each position has a different one in
        // earshot. Both sounds stay in the list; the far one is merely not playing.
        MivoTool::rootNode().scrollTo(640 - listener);
        game.wait(0.5);
        ASSERT_EQ(mainLayer()._waterSounds.size(), 2);
        ASSERT_EQ(heardWater().size(), 1) << listener;
        EXPECT_GT(heardWater()[0], 0) << listener;
    }
}

TEST_F(WaterPark, SprinklerStaysOffAndMirrored) {
    game.wait(0.5);
    game.tap(item("S_sprinkler"));
    game.wait(0.2);
    game.tap(item("S_sprinkler"));  // Too soon to count.
    game.wait(1);
    EXPECT_THAT(game.played(), Contains(26135005));
    EXPECT_EQ(item("S_sprinkler").scaleX(), -1);
    // Had the second tap counted, the water would be on again and two sounds would remain.
    EXPECT_EQ(mainLayer()._waterSounds.size(), 1);
    restart();
    game.wait(0.5);
    EXPECT_FALSE(sprites("sprinkler/water/", &item("S_sprinkler", 0)).at(0)->isVisible());
    EXPECT_TRUE(sprites("sprinkler/water/", &item("S_sprinkler", 1)).at(0)->isVisible());
}

TEST_F(WaterPark, DragFromASprinklerScrolls) {
    const Point finger = game.press(item("S_sprinkler"));
    const double before = MivoTool::rootNode().px();
    for (const double x : {20, 60, 100}) {
        game.move(finger + Point{x, 0});
    }
    // The finger travels 100 to the right; the scene may lag behind by less than 30.
    EXPECT_GT(MivoTool::rootNode().px(), before + 70);
}

TEST_F(WaterPark, OctopusSpraysOrBubblesButNeverBoth) {
    const auto spray = [this] { return sprites("octopussprinkler/water/").at(0)->isVisible(); };
    game.tap(item("S_octopus_sprinkler_btn", 0));
    game.tap(item("S_octopus_sprinkler_btn", 1));  // Ignored while the spray opens.
    game.wait(0.6);
    EXPECT_TRUE(spray());
    EXPECT_TRUE(particles("shui_fenzhangyu").empty());
    // The two sprinklers and the spray. Switching to bubbles takes the spray's sound out of this
    // list again, leaving 2.
    EXPECT_EQ(mainLayer()._waterSounds.size(), 3);

    game.tap(item("S_octopus_sprinkler_btn", 1));
    game.wait(0.6);
    EXPECT_FALSE(spray());
    EXPECT_EQ(mainLayer()._waterSounds.size(), 2);

    restart();
    EXPECT_FALSE(spray());
    EXPECT_TRUE(game.volumeOf("26112018"));
    game.tap(item("S_octopus_sprinkler_btn", 1));
    // The emitter is still found after the tap but no longer active, and its sound has stopped.
    EXPECT_FALSE(particles("shui_fenzhangyu").at(0)->isActive());
    EXPECT_FALSE(game.volumeOf("26112018"));
}

TEST_F(WaterPark, LoungerHoldsOneRoleOrThings) {
    Role& first = game.role("child");
    game.drop(first, item("S_chair"), {150, 60});
    EXPECT_THAT(first.point(), Near(150, 20, 0.1));
    const auto id = first._myInfo->id;
    restart();

    Item& chair = item("S_chair");
    Role& sitter = *byRecord(id)->asRole();
    EXPECT_EQ(sitter._status, Role::Sitting);
    // The chair refuses the toy while someone sits on it. Below, the order is reversed: with the
    // toy there first, the role is refused.
    Movable& toy = game.add("D_toy", {{"tag", 85}});
    game.drop(toy, chair, {60, 5});
    game.wait(1);
    EXPECT_NE(toy.owner(), &chair);

    game.drop(sitter, MivoTool::rootNode(), {1600, 100});
    game.wait(1);
    game.drop(toy, chair, {150, 90});
    EXPECT_EQ(toy.owner(), &chair);
    game.drop(sitter, chair, {150, 60});
    EXPECT_NE(sitter.owner(), &chair);
}

TEST_F(WaterPark, CableCarStairHoldsWhatStandsOnItsDeck) {
    Item& stair = item("S_cable_car_stair");
    Movable& cup = game.add("D_cup", {{"tag", 1}});
    const double half = cup.getBoundingBoxWorld().width / 2;
    // High on the deck is still the stair's, for the car takes roles only.
    for (const auto& [from, rest] : {std::pair{Point{200, 40}, Point{200, 40}},
                                     {Point{200, 120}, Point{200, 76}},
                                     {Point{122, 5}, Point{120 + half, 23}},
                                     {Point{323, 50}, Point{260 - half, 50}}}) {
        game.drop(cup, stair, from);
        ASSERT_EQ(cup.owner(), &stair) << from.x << " " << from.y;
        EXPECT_THAT(footIn(cup, stair), Near(rest.x, rest.y, 1e-6));
    }
    // These lie just beyond the sides, where 122 and 323 were still accepted, and close to the
    // stair's top.
    for (const Point beside : {Point{118, 40}, Point{327, 40}, Point{200, stair.ch() - 18}}) {
        Movable& other = game.add("D_cup", {{"tag", 1}});
        game.drop(other, stair, beside);
        EXPECT_NE(other.owner(), &stair) << beside.x << " " << beside.y;
    }

    // A board too long for the deck's middle keeps to the middle; a longer one is turned away.
    Movable& board = game.add("D_surfboard", {{"tag", 1}});
    ASSERT_LT(board.getBoundingBoxWorld().width, 250);
    ASSERT_GT(board.getBoundingBoxWorld().width, 140);
    game.drop(board, stair, {300, 40});
    ASSERT_EQ(board.owner(), &stair);
    // Wider than the 140 between 120 and 260, the board cannot fit within both ends, so it is
    // centred at (120 + 260) / 2 = 190.
    EXPECT_NEAR(footIn(board, stair).x, 190, 1e-6);
    Movable& longBoard = game.add("D_surfboard", {{"tag", 3}, {"size", 1.1}});
    ASSERT_GE(longBoard.getBoundingBoxWorld().width, 250);
    game.drop(longBoard, stair, {200, 40});
    EXPECT_NE(longBoard.owner(), &stair);
}

TEST_F(WaterPark, BinSwallowsNarrowThingsForGood) {
    Item& bin = item("S_dustbin");
    Movable& board = game.add("D_surfboard", {});
    game.drop(board, bin, {65, 60});
    Movable& toy = game.add("D_toy", {{"tag", 85}});
    // Taken before the drop, since the toy may be gone once the bin has it.
    const auto toyId = toy._myInfo->id;
    const auto boardId = board._myInfo->id;
    // A quarter of the bin's height above its top still counts as a throw into it.
    game.drop(toy, bin, {65, bin.ch() * 1.25});
    game.wait(1);
    restart();
    EXPECT_EQ(byRecord(toyId), nullptr);
    EXPECT_NE(byRecord(boardId), nullptr);
}

TEST_F(WaterPark, ShopTakesFiveRolesAndDrinksAtItsEnds) {
    Item& shop = item("S_drinksshop");
    for (int i = 0; i < 6; ++i) {
        Role& role = game.role("child");
        game.drop(role, shop, {400, 260});
        game.wait(1);
        // All six children are dropped on the same spot. The first five are kept at height 140 and
        // the sixth ends near the ground at 18.
        EXPECT_EQ(role.owner() == &shop, i < 5) << i;
        EXPECT_EQ(role._ignoreDetect, i < 5) << i;
        EXPECT_NEAR(role.py(), i < 5 ? 140 : 18, 1) << i;
    }
    Movable& drink = game.add("D_drinks", {{"tag", 4}});
    game.drop(drink, shop, {560, 230});
    EXPECT_EQ(drink.owner(), &shop);
    EXPECT_EQ(drink.z(), 780);
}

TEST_F(WaterPark, CabinetLaysDrinksDownOnlyOnItsLowerShelf) {
    Movable& drink = game.add("D_drinks", {{"tag", 4}});
    const auto id = drink._myInfo->id;
    game.drop(drink, item("S_cabinet"), {240, 20});
    restart();

    Item& cabinet = item("S_cabinet");
    Movable& kept = *byRecord(id);
    EXPECT_EQ(kept.owner(), &cabinet);
    // Laid on its side with its right edge at 230, although it was dropped at 240. The higher drop
    // further down stands it upright again.
    EXPECT_EQ(kept.rotate(), -90);
    EXPECT_NEAR(kept.getBoundingBox().right(), 230, 0.1);
    EXPECT_TRUE(kept._ignoreDetect);

    game.drop(kept, cabinet, {120, 60});
    EXPECT_EQ(kept.rotate(), 0);
    EXPECT_THAT(kept.point(), Near(120, 68, 0.1));
    EXPECT_EQ(kept.z(), 1932);
}

TEST_F(WaterPark, SoundBoxRestartsTheSameNotes) {
    Item& box =
        MivoTool::loadUI({{"node", "S_soundBox"}, {"params", {{"position", Point{553, 500}}}}},
                         item("S_drinksshop"));
    game.tap(box);
    EXPECT_FALSE(particles("yueqilz").at(0)->isActive());
    game.tap(box);
    // Exactly three emitters may exist after the second tap, so a restart that added new ones
    // would fail. The assertion also guards the index 2 below.
    ASSERT_EQ(particles("yueqilz").size(), 3);
    EXPECT_TRUE(particles("yueqilz")[2]->isActive());
}

}  // namespace
}  // namespace daytrip::parkwater
