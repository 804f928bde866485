/*
 * Walks through the rest of the park: music, night and snow, the dustbin, the shop's furniture and
 * the fountain. The four suite names stand for the same fixture and only group the tests. Many
 * checks are made on both sides of a restart, and items are then fetched again by type or by
 * record id. Others bound a cost, such as the number of snowflakes or of screens filled in one
 * drawing.
 */
#include "ParkComplexTest.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_column.h"

namespace daytrip::parkcomplex {
namespace {

using testing::Contains;
using Park = ParkComplexTest;
using Shop = ParkComplexTest;
using Fountain = ParkComplexTest;

TEST_F(Park, RideMusicPlaysOnlyNearARunningRide) {
    EXPECT_EQ(game.volumeOf("bgm26121001"), 1);
    // The ship is already running at a first visit but out of view, so its sound must be silent
    // until the view moves there.
    EXPECT_EQ(game.volumeOf("sfx26133010"), 0);
    game.look(item("S_ship"));
    game.wait(0.5);
    EXPECT_EQ(game.volumeOf("sfx26133010"), 1);
    game.tap(item("S_ship_ctr"), kStopButton);
    game.wait(0.5);
    EXPECT_EQ(game.volumeOf("sfx26133010"), 0);
    EXPECT_EQ(game.volumeOf("bgm26121001"), 1);
}

TEST_F(Park, NightLastsAndFlakesDoNotPileUp) {
    game.look(item("S_gate_guideBoard"));
    game.wait(0.1);
    game.tap(item("S_sun"));
    game.wait(40);
    // After 40 s there must be snow, yet fewer than 400 flakes. The upper bound fails if flakes
    // that have fallen are not taken away.
    EXPECT_THAT(sprites("background/snow/").size(),
                testing::AllOf(testing::Gt(150), testing::Lt(400)));
    restart();
    EXPECT_EQ(mainLayer()._nightMask->opacity(), 50);
    EXPECT_EQ(mainLayer()._nightBg.at(6)->opacity(), 200);
}

TEST_F(Park, DarkestViewWithEverythingRunningKeepsToTheDrawingBudget) {
    // Stored before the scene is entered again, so that it is built in this state. Lamp, dancer
    // and fountain then add their own layers to the drawing.
    storeDayOrNight(1);
    reenter();
    game.tap(item("S_lamp"));
    dropRole("adult", item("S_flowercar"), {250, 160});
    game.wait(5);
    game.tap(item("S_fountain_statue"));
    game.wait(0.5);
    // Eight views, from 0 to -2100 in steps of 300. The message names the one that goes over
    // budget.
    for (double x = 0; x > -2400; x -= 300) {
        MivoTool::rootNode().scrollTo(x);
        game.wait(0.1);
        game.draw();
        EXPECT_LE(game.drawStats().screensFilled, 6) << "at " << x;
    }
}

TEST_F(Park, EverythingThatAnswersATouchCanBeReached) {
    for (const char* type :
         {"S_lamp", "S_ticket_machine", "S_gate_machine", "S_gate_guideBoard", "S_street_lamp",
          "S_feather", "S_cocoTree_door", "S_cocoTree_statue", "S_bumper_car", "D_clothes", "D_hat",
          "D_mask_mouth", "D_handbag2", "D_toy", "D_food", "D_coin", "D_bumper_thing"}) {
        // Without this an empty type would skip the loop below and pass unchecked.
        ASSERT_FALSE(game.items(type).empty()) << type;
        for (Item* thing : game.items(type)) {
            game.look(*thing);
            // Clothes and the like that a role is wearing are invisible themselves and need no
            // point to grab.
            const bool worn = !thing->isVisible();
            EXPECT_TRUE(worn || game.grabPoint(*thing)) << type << " with tag " << thing->_tag;
        }
    }
}

TEST_F(Park, BinSwallowsAThingForGoodButNoRole) {
    Item& bin = item("S_dustbin");
    const Ref<Movable> toy = dropNew("D_toy", 10, bin, {100, 90});
    // Read while the toy still exists. It is needed at the end to show that the record is gone as
    // well as the node.
    const auto id = toy->_myInfo->id;
    game.wait(0.25);
    // A quarter of a second after the drop the toy is still there, at depth 1, and 0.1 s later it
    // must be destroyed.
    EXPECT_EQ(toy->z(), 1);
    game.wait(0.1);
    EXPECT_FALSE(toy);
    EXPECT_THAT(game.played(), Contains(26102061));
    EXPECT_THAT(particles("lajitonglz").at(0)->point(), Near(82.8, 80, 0.1));

    const Ref<Role> baby = dropRole("baby", bin, {50, 90});
    game.wait(1);
    EXPECT_TRUE(baby);
    restart();
    EXPECT_EQ(byRecord(id), nullptr);
}

TEST_F(Park, HeightBoardMarksTheTopOfTheHead) {
    const double top = dropRole("child", item("S_measurement"), {30, 5}).getBoundingBox().top();
    restart();
    EXPECT_EQ(item("S_measurement").heldRoles().size(), 1);
    // The marker is compared after the restart with the head's height from before it, so it has to
    // be set again for the restored role.
    EXPECT_NEAR(sprites("measurement/btn").at(0)->py(), top, 0.1);
}

TEST_F(Park, CoconutTreeDropsAFruitAndOpensItsDoor) {
    Item& tree = item("S_cocoTree");
    game.tap(tree, Point{170, 180});
    game.wait(2);
    EXPECT_EQ(tree.heldItems().size(), 1);
    game.tap(item("S_cocoTree_door"));
    restart();
    EXPECT_EQ(item("S_cocoTree").heldItems().size(), 1);
    // The open door is recognised by its picture, which must be back after the restart along with
    // the fallen fruit.
    EXPECT_EQ(sprites("cocoTree/door/2").size(), 1);
}

TEST_F(Shop, ShelvesPutAThingOnTheNearestBoard) {
    // Both points are in the shelf's own coordinates. Besides the height of the board, x is kept
    // half a coin inside the compartment: 440 becomes 406, so that the right edge lies at 423, and
    // 10 becomes 42, with the left edge at 25. The boards differ between compartments: a drop at
    // height 200 rests at 122 in one and at 225 in another.
    const struct {
        const char* shelf;
        Point drop;
        Point rest;
    } cases[] = {
        // The coin is 34 wide.
        {"S_cloth_cabinet", {440, 50}, {406, 20}},
        {"S_cloth_cabinet", {320, 200}, {342, 122}},
        {"S_cloth_cabinet", {100, -10}, {100, 15}},
        {"S_cloth_cabinet", {10, 200}, {42, 225}},
        {"S_clothCabinet_plateform", {30, 180}, {70, 170}},
        {"S_clothCabinet_plateform", {465, 30}, {453, 45}},
    };
    for (const auto& [type, drop, rest] : cases) {
        Item& shelf = item(type);
        Movable& coin = dropNew("D_coin", 1, shelf, drop);
        EXPECT_EQ(coin.owner(), &shelf);
        EXPECT_THAT(footIn(coin, shelf), Near(rest.x, rest.y, 0.5));
    }
}

TEST_F(Shop, HatsShrinkInTheNarrowCompartmentsAndClothesDoNotStack) {
    Item& cabinet = item("S_cloth_cabinet");
    Movable& hat = item<Movable>("D_hat");
    const auto id = hat._myInfo->id;
    game.drop(hat, cabinet, {380, 130});

    Movable& clothes = item<Movable>("D_clothes", 5);
    EXPECT_TRUE(clothes._ignoreDetect);
    // The flag goes with the place and not with the clothes: it is cleared when they leave the
    // cabinet and set when they return.
    takeAway(clothes);
    EXPECT_FALSE(clothes._ignoreDetect);
    game.wait(1);
    game.drop(clothes, cabinet, {240, 20});
    EXPECT_TRUE(clothes._ignoreDetect);

    restart();
    EXPECT_EQ(byRecord(id)->scale(), 0.5);
}

TEST_F(Shop, HangerTakesBackAnOutfit) {
    Item& hanger = item("S_hanger", 1);
    Movable& outfit = *hanger.heldItems().at(0);
    takeAway(outfit);
    game.wait(1);
    // The foot is aimed 45 below the hanger's origin, since an outfit hangs down from it. The
    // hanger then moves it to its fixed place.
    game.drop(outfit, hanger, {50, -45});
    EXPECT_EQ(outfit.owner(), &hanger);
    EXPECT_THAT(outfit.point(), Near(40, 18, 0.1));
}

TEST_F(Shop, BagWithADamagedAnchorIsStillWithinReach) {
    // An anchor a million units off would put the bag's picture far from any finger if it were
    // used as saved.
    item("D_handbag2").saveParam("anchor", Point{1e6, -1e6});
    restart();
    EXPECT_TRUE(game.grabPoint(item("D_handbag2")));
}

TEST_F(Shop, LampDarkensTheWorldOnceAndStaysOff) {
    game.tap(item("S_lamp"));
    // A second tap straight after the first changes nothing: the mask stays at 10, neither doubled
    // nor back at 0. The later tap, after the restart, does switch it.
    game.tap(item("S_lamp"));
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 10);
    restart();
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 10);
    game.tap(item("S_lamp"));
    EXPECT_EQ(MivoTool::rootNode()._mask->opacity(), 0);
    EXPECT_THAT(game.played(), Contains(26106006));
}

TEST_F(Fountain, StatueStartsAShowThatEndsByItself) {
    const Sprite& jet = *sprites("water_column/act1/").at(0);
    game.tap(item("S_fountain_statue"));
    // Just before the end of the show the jet is still visible, on picture 13. At 3 s both it and
    // the sound must be gone without another tap.
    game.wait(2.85);
    EXPECT_TRUE(jet.isVisible());
    EXPECT_THAT(jet.imagePath(), testing::EndsWith("/13.png"));
    game.wait(0.15);
    EXPECT_FALSE(jet.isVisible());
    EXPECT_FALSE(game.volumeOf("sfx26135004"));
}

TEST_F(Fountain, WaterThatIsShutOffSinks) {
    // Gives the water 1.5 s to sink and then checks all jets of the column, not just the one that
    // was playing.
    const auto expectNoJets = [this] {
        game.wait(1.5);
        for (const Sprite* jet : sprites("water_column/")) {
            EXPECT_FALSE(jet->isVisible()) << jet->imagePath();
        }
    };
    game.tap(item("S_fountain_statue"));
    game.wait(0.6);
    game.tap(item("S_fountain_statue"));
    expectNoJets();

    // Also while it is still rising.
    game.tap(item("S_fountain_statue"));
    game.wait(0.1);
    // Cleared directly only 0.1 s after the start, without a tap, so the rising water has to
    // notice the flag by itself and go down.
    mainLayer()._fountain->_canFountainAct = false;
    expectNoJets();
}

TEST_F(Fountain, TakesCoinsAndTwoRolesButNoToys) {
    Item& pool = item("S_fountain");
    EXPECT_EQ(dropNew("D_coin", 1, pool, {310, 110}).owner(), &pool);
    EXPECT_TRUE(mainLayer()._fountainColumn->isPlaying());

    Item& statue = item("S_fountain_statue");
    Movable& toy = dropNew("D_toy", 10, statue, {50, 130});
    EXPECT_EQ(toy.owner(), nullptr);
    // The refused toy is put down to the left of the statue instead of being left on it.
    EXPECT_LT(footIn(toy, statue).x, 0);

    dropRole("child", statue, {60, 40});
    dropRole("child", statue, {60, 40});
    // Both places are taken by now, although all three roles were dropped on the same point. The
    // two are held by the fountain after the restart, not by the statue they were dropped on.
    EXPECT_EQ(dropRole("child", statue, {60, 40}).owner(), nullptr);
    restart();
    EXPECT_EQ(item("S_fountain").heldRoles().size(), 2);
}

}  // namespace
}  // namespace daytrip::parkcomplex
