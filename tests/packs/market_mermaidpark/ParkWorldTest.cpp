/*
 * Checks the park's scenery and the behaviour of the world as a whole, from day and night to
 * falling leaves, the bin, the lamps and the guide's walk. The tests are independent of one
 * another and share only the fixture that starts the park. Most act on an item, let game time pass
 * and then read sprites, sounds, particles or positions. Where a state should last, they restart
 * and look everything up again.
 */
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/decor/S_dustbin.h"
#include "packs/market_mermaidpark/node/decor/S_grass1.h"
#include "packs/market_mermaidpark/node/decor/S_streetlight.h"
#include "support/PlayTest.h"

namespace daytrip::mermaidpark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class MermaidPark : public PlayTest {
protected:
    MermaidPark() : PlayTest("park") {}

    Sprite& nightTree() const { return *sprites("tree/n_1").at(0); }
    Sprite& binShade() const { return *sprites("dustbin/n_1").at(0); }
};

TEST_F(MermaidPark, SunBringsDuskThenNightAndMoonBringsDawn) {
    const std::vector<Sprite*> cloud = sprites("cloud/1");  // day, dusk, night, day ...
    // The result is dropped on purpose: the call empties the list, so the next one tells only what
    // the tap played.
    game.played();
    game.tap(item("S_sun"));
    EXPECT_THAT(game.played(), ElementsAre(26109063, 26109063));
    game.wait(0.6);
    // Dusk comes first: at 0.6 seconds its cloud is almost opaque while the night tree has hardly
    // begun to show. Two seconds later dusk has faded out and night is complete.
    EXPECT_GT(cloud[1]->opacity(), 240);
    EXPECT_LT(nightTree().opacity(), 15);
    game.wait(2);
    EXPECT_FALSE(cloud[0]->isVisible());
    EXPECT_EQ(cloud[1]->opacity(), 0);
    EXPECT_EQ(nightTree().opacity(), 255);
    // The shade on the bin is fully in at 50, not at 255.
    EXPECT_EQ(binShade().opacity(), 50);
    EXPECT_EQ(sprites("front_n").at(0)->opacity(), 255);
    EXPECT_GT(game.volumeOf("26109065").value_or(0), 0.9);
    EXPECT_EQ(game.volumeOf("26102040"), 0);

    game.tap(item("S_moon"));
    game.wait(2.2);
    EXPECT_EQ(cloud[0]->opacity(), 255);
    EXPECT_FALSE(nightTree().isVisible());
    EXPECT_FALSE(binShade().isVisible());
    EXPECT_EQ(game.volumeOf("26109065"), 0);

    game.played();
    game.tap(item("S_sun"));
    game.wait(2.2);
    // At dawn the night sound only went down to volume 0, so a second night must raise it and not
    // start it again.
    EXPECT_THAT(game.played(), Not(Contains(26109065)));
    restart();
    game.wait(1);
    EXPECT_EQ(nightTree().opacity(), 255);
    EXPECT_EQ(binShade().opacity(), 50);
    // Looked up afresh, as the pointers taken at the start belong to the park before the restart.
    EXPECT_FALSE(sprites("cloud/1")[1]->isVisible());
}

TEST_F(MermaidPark, BusiestViewsDrawWithinTheBudgetOnTheNarrowestScreen) {
    const auto expectWithinBudget = [this] {
        game.draw();
        EXPECT_LE(game.drawStats().screensFilled, 6);
    };
    game.host().resizeWindow({1080, 720});
    // Entering again builds the park for the new window size.
    reenter();
    game.tap(item("S_sun"));
    game.look(item("S_stage"));
    // Eleven steps of 0.2 make 2.2 seconds, the time the change to night needs, so the moments
    // when both sets of sprites are blended get measured too.
    for (int sample = 0; sample < 11; ++sample) {
        game.wait(0.2);
        expectWithinBudget();
    }
    game.tap(item("S_drawBorad"));
    ASSERT_TRUE(mainLayer()._drawPopup);
    expectWithinBudget();
}

TEST_F(MermaidPark, LeavesKeepFallingWithoutPilingUp) {
    game.wait(30);
    // The lower bound shows that leaves still fall after half a minute, the upper one that old
    // leaves are removed.
    EXPECT_THAT(sprites("leaf1").size(), testing::AllOf(testing::Ge(4), testing::Le(39)));
}

TEST_F(MermaidPark, BinSwallowsOnTheSideOfTheDropAndPutsRolesInFront) {
    auto& bin = item<S_dustbin>();
    // The bursts at 23 and 69 lie equally far from 46, so the side of the drop decides which is
    // used.
    for (const auto& [dropX, burstX] : {std::pair{30, 23}, {62, 69}}) {
        // The cup is destroyed when swallowed. Ref then turns false, where a plain reference would
        // dangle.
        const Ref<Movable> cup = game.add("D_cup", {{"tag", 3}});
        game.drop(*cup, bin, {dropX, 90});
        game.wait(0.4);
        EXPECT_FALSE(cup);
        EXPECT_THAT(particles("lajitonglz").back()->point(), Near(burstX, 74, 0.1));
    }
    Role& child = game.role("child");
    game.drop(child, bin, {70, 90});
    game.wait(1.5);
    EXPECT_NEAR(footIn(child, bin).y, -10, 1);
    restart();
    EXPECT_THAT(game.items("D_cup"), IsEmpty());
}

TEST_F(MermaidPark, RoleLetGoAtTheBenchsFeetSitsOnIt) {
    Role& child = game.role("child");
    game.drop(child, item("S_chair_area"), {50, -30});
    EXPECT_EQ(child.owner(), &item("S_chair"));
    EXPECT_FALSE(child.isStanding());
}

TEST_F(MermaidPark, CoinIsNotLostBehindBigThings) {
    Movable& coin = game.add("D_coin", {{"tag", 1}});
    // Over the mermaid, the easel, a shrub in front, the booth, a speaker and the tent.
    for (const Point drop :
         {Point{250, 260}, {1185, 600}, {2285, 5}, {3440, 690}, {4375, 420}, {5420, 600}}) {
        game.drop(coin, MivoTool::rootNode(), drop);
        game.wait(2);
        // Stops at the first failure, because the next drop needs a coin that can be picked up.
        ASSERT_TRUE(game.grabPoint(coin)) << drop.x;
    }
}

TEST_F(MermaidPark, ShrubShakesOncePerTap) {
    auto& shrub = item<S_grass1>(4);
    game.played();
    game.tap(shrub);
    // Comes while the shrub is still shaking and must add neither a sound nor particles.
    game.tap(shrub);
    EXPECT_THAT(game.played(), ElementsAre(testing::AnyOf(26109034, 26109035, 26109036)));
    EXPECT_THAT(particles("caoduilz"), SizeIs(1));
}

TEST_F(MermaidPark, StreetLightIsFoundAsItWasLeft) {
    game.tap(item<S_streetlight>());
    EXPECT_THAT(game.played(), Contains(26106005));
    restart();
    auto& lamp = item<S_streetlight>();
    Sprite& glow = *sprites("streetlight/light", &lamp).at(0);
    EXPECT_EQ(lamp.imagePath(), "park/static/streetlight/1_2.png");
    EXPECT_FALSE(glow.isVisible());
    game.tap(lamp);
    game.wait(0.5);
    EXPECT_TRUE(glow.isVisible());
    EXPECT_EQ(glow.opacity(), 120);
}

TEST_F(MermaidPark, StreetLightInAScaledItemEndsItsWobbleAtItsOwnScale) {
    Item& holder = MivoTool::loadUI(
        {{"node", "S_hole"}, {"params", {{"position", Point{3300, 60}}, {"size", 2}}}},
        MivoTool::rootNode());
    auto& lamp = MivoTool::build<S_streetlight>(holder, {{"tag", 1}});
    game.tap(lamp);
    game.wait(0.5);
    // The holder has size 2, so the lamp's own scale is 0.5. A wobble that ended at 1 would leave
    // it twice too large.
    EXPECT_DOUBLE_EQ(lamp.scale(), 0.5);
}

class Gate final : public GuideDoor {
public:
    using GuideDoor::GuideDoor;
    // Counts as open the moment it is asked, with no animation to wait for.
    void openDoor() override { _status = 2; }
};

TEST_F(MermaidPark, GuideWalksFromTheDoorAndTheViewFollows) {
    Role& guide = game.role("adult");
    mainLayer()._door = MivoTool::build<Gate>(MivoTool::rootNode(), {{"position", Point{0, 40}}});
    mainLayer()._guideRole = {guide};
    // The door and the guide have to be in place before this call, which uses both.
    mainLayer().enterGuide();
    EXPECT_EQ(mainLayer()._door->_status, 2);
    game.wait(20);
    EXPECT_THAT(guide.point(), Near(2902.7, 81.6, 1));
    // The guide stands at 2902.7 in the park but at 690 on the screen, so the view has moved along
    // by some 2212 units.
    EXPECT_NEAR(guide.worldx(), 690, 1);
}

TEST_F(MermaidPark, RandomPlayLosesNobody) {
    const std::size_t roles = game.items("RoleNode").size();
    game.monkey(60);
    restart();
    EXPECT_THAT(game.items("RoleNode"), SizeIs(roles));
}

}  // namespace
}  // namespace daytrip::mermaidpark
