/*
 * Plays the beach scene as a player would: things are tapped, dropped and dragged, and the cases
 * then read owners, places, pictures and sounds. The fixture opens the scene scrolled to x -1300
 * and supplies a loose cup and a way to clear something off its holder. Places are given in the
 * coordinates of the node that receives the drop. Where a state has to be saved, restart() comes
 * between the gesture and the check, and things are then looked up afresh.
 */
#include "packs/market_seaside/node/S_box.h"
#include "packs/market_seaside/node/S_chair.h"
#include "support/PlayTest.h"

namespace daytrip::seaside {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class Beach : public PlayTest {
protected:
    Beach() : PlayTest("seaside", {.nowBgPoint = {-1300, 0}}) {}

    /// A small thing on free sand.
    Movable& toy() {
        game.look(item("S_beachchair"));
        return game.add("D_cup", {{"tag", 1}});
    }
    // Drops the node on the open floor in root coordinates. The half second lets it land, so that
    // the next gesture or check does not meet it in mid-fall.
    void putAway(Item& node) {
        game.drop(node, MivoTool::rootNode(), {1600, 40});
        game.wait(0.5);
    }
};

TEST_F(Beach, WavesDrawBackAndLeaveATrace) {
    game.wait(1.5);
    // The pointers are kept over both waits, so the sprite that is visible at 1.5 s is the very
    // one that must be hidden at 3.5 s.
    const std::vector<Sprite*> surf = sprites("sea/3/1");
    EXPECT_NEAR(surf[1]->getParent()->scale(), 0.972, 0.003);
    EXPECT_TRUE(surf[0]->isVisible());
    EXPECT_EQ(surf[0]->color(), (Color{251, 209, 127}));
    game.wait(2);
    EXPECT_FALSE(surf[0]->isVisible());
}

TEST_F(Beach, TheCoolBoxLocksItsSkewersUnderItsLid) {
    // Counts what the box holds and shows at the moment of the call: one item with the lid on,
    // seven with it off.
    const auto shown = [this] {
        return std::ranges::count_if(item("S_box").heldItems(), &Node::isVisible);
    };
    EXPECT_EQ(shown(), 1);
    putAway(item("D_cover"));
    EXPECT_EQ(shown(), 7);
    // The lid is still off here, so the running particles below show that the open state was
    // saved.
    restart();
    EXPECT_TRUE(particles("tianpinguilz")[0]->isActive());
    game.drop(item("D_cover"), item("S_box"), {86, 90});
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(particles("tianpinguilz")[0]->isActive());
}

TEST_F(Beach, TheRefillMakesOneOfEachMissingSkewer) {
    auto& box = item<S_box>();
    for (Movable* skewer : box.heldItems()) {
        if (skewer->_tag == 88) {
            skewer->remove();
        }
    }
    // The first call fills the gaps and the second finds none. A second call that added skewers
    // again would push the count past 7.
    box.loadFoodRaw();
    box.loadFoodRaw();
    restart();
    EXPECT_EQ(item("S_box").heldItems().size(), 7U);
    EXPECT_THAT(item("S_box").heldItems().back()->point(), Near(103.9, 93.7, 1e-6));
}

TEST_F(Beach, AnIceCubeIsPulledOutInOneGestureButNotFromLowDown) {
    putAway(item("D_cover"));
    Item& box = item("S_box");
    // Low in the box, at y 20, a tap must yield no cube; the press at y 75 below does.
    game.tap(box, Point{86, 20});
    game.wait(0.4);
    EXPECT_TRUE(game.items("D_ice_block").empty());
    // down(), move() and up() take world points, so both ends are converted first, one from the
    // box and one from the root. The cube has to appear and follow within this single press.
    game.down(box.convertToWorldSpace({8, 75}));
    const Point end = MivoTool::rootNode().convertToWorldSpace({1200, 60});
    game.move(end);
    game.up(end);
    restart();
    EXPECT_NEAR(item("D_ice_block").px(), 1200, 1);
}

TEST_F(Beach, TheGrillCracklesCooksFoodAndRefusesTheRest) {
    game.look(item("S_coral"));
    // Away from the grill the sound is present but silent. An empty result would not compare equal
    // to 0, so this also proves that it is playing.
    EXPECT_EQ(game.volumeOf("26137001"), 0);
    game.look(item("S_stove"));
    EXPECT_EQ(game.volumeOf("26137001"), 1);

    game.look(item("S_beachchair"));
    Movable& skewer = game.add("D_foodRaw", {{"tag", 85}, {"typeId", 3}});
    const std::string raw = skewer.imagePath();
    game.drop(skewer, item("S_stove"), {100, 135});
    EXPECT_THAT(game.played(), Contains(26137002));
    // The expected foot x depends on the picture's width: a skewer 40 wide would rest at 55 + 20 =
    // 75, although it was let go at 100.
    EXPECT_THAT(footIn(skewer, item("S_stove")), Near(55 + skewer.cw() / 2, 130, 1e-6));
    game.wait(0.3);
    EXPECT_NE(skewer.imagePath(), raw);
    putAway(skewer);
    EXPECT_EQ(particles("guoreqilz", &skewer).size(), 1U);

    Movable& cup = toy();
    game.drop(cup, item("S_stove"), {100, 72});
    EXPECT_EQ(cup.owner(), nullptr);
}

TEST_F(Beach, FurnitureKeepsADropWithinItsOwnArea) {
    struct Case {
        const char* type;
        Point from;
        // Where the cup's foot comes to rest in the holder; empty if the holder must refuse the
        // drop.
        std::optional<Point> rest;
    };
    Movable& cup = toy();
    const double half = cup.cw() / 2;
    for (const Case& c : {
             // The desk ends at x 454 and the cup's half width is kept inside it: a cup 40 wide
             // let go at 455 rests at 434. At 490 it is too far out and is refused. The bridge
             // does the same at its left end, from x 10.
             Case{"S_desk", {455, 110}, Point{454 - half, 110}},
             Case{"S_desk", {490, 110}, {}},
             Case{"S_beachchair", {280, 200}, Point{280, 113}},
             Case{"S_beachchair", {280, 40}, {}},
             Case{"S_bridge", {20, 140}, Point{10 + half, 120}},
             Case{"S_bridge", {60, 160}, {}},
             Case{"S_chair", {90, 100}, Point{55, 70}},
         }) {
        Item& holder = item(c.type);
        game.drop(cup, holder, c.from);
        game.wait(1);
        EXPECT_EQ(cup.owner() == &holder, c.rest.has_value()) << c.type;
        if (c.rest) {
            EXPECT_THAT(footIn(cup, holder), Near(c.rest->x, c.rest->y, 1e-6)) << c.type;
        }
    }
}

TEST_F(Beach, ChairsSnapUnderTheParasolAndTheSeagullPerches) {
    Item& chair = item("D_chair", 1);
    game.drop(chair, item("S_beachchair"), {300, 60});
    // Let go at x 300, the chair still ends at 475: the place is fixed and does not follow the
    // finger. The seagull below keeps its x of 100 and has just its height set.
    EXPECT_THAT(footIn(chair, item("S_beachchair")), Near(475, 26, 1e-6));
    game.drop(item("D_pet_seagull"), item("S_bridge"), {100, 200});
    EXPECT_THAT(footIn(item("D_pet_seagull"), item("S_bridge")), Near(100, 184, 1e-6));
}

TEST_F(Beach, AChairSeatsOneRoleWhoStillSitsAfterARestart) {
    Role& child = game.role("child");
    Movable& cup = toy();
    game.drop(child, item("S_chair"), {60, 60});
    game.drop(cup, item("S_chair"), {100, 2});
    restart();
    // An assertion that ends the test, because the next lines index the first role. The sitter is
    // taken from the chair again, as the scene was rebuilt.
    ASSERT_EQ(item("S_chair").heldRoles().size(), 1U);
    EXPECT_EQ(item("S_chair").heldItems().size(), 1U);
    Role& sitter = *item("S_chair").heldRoles()[0];
    EXPECT_EQ(sitter._status, Role::Sitting);
    putAway(sitter);
    EXPECT_EQ(item("S_chair")._status, 0);
}

TEST_F(Beach, TheFoldingChairTakesNothingWhileFolded) {
    auto& chair =
        MivoTool::build<S_chair>(MivoTool::rootNode(), {{"position", Point{1750, 40}}, {"tag", 2}});
    Movable& cup = toy();
    game.tap(chair);
    // Confirms that the tap did fold the chair, so that the refusal below is tested in that state.
    EXPECT_EQ(chair.imagePath(), "seaside/static/chair/2_1.png");
    game.drop(cup, chair, {60, 60});
    EXPECT_TRUE(chair.heldItems().empty());
}

TEST_F(Beach, TheNetBouncesABallAndPutsARoleBesideIt) {
    Item& net = item("S_web");
    auto& ball = item<Movable>("D_ball");
    game.drop(ball, net, {60, 150});
    EXPECT_THAT(game.played(), Contains(26137003));
    game.wait(1.5);
    // Let go at x 60, the ball must end at least 100 further left, at -40 or less, and be free to
    // grab again.
    EXPECT_LE(footIn(ball, net).x, 60 - 100);
    EXPECT_TRUE(game.grabPoint(ball));

    Role& child = game.role("child");
    game.drop(child, net, {100, 20});
    game.wait(1);
    // The role's left edge ends 10 beyond x 2412.1: a role 100 wide would stand at 2412.1 + 50 +
    // 10 = 2472.1.
    EXPECT_NEAR(child.px(), 2412.1 + child.cw() / 2 + 10, 1e-6);
}

TEST_F(Beach, LampsSpeakerAndScoreAreFoundAsTheyWereLeft) {
    game.tap(item("S_light"));
    game.tap(item("S_light"));
    game.tap(item("S_sound"));
    game.tap(item("S_scoreboard"));
    // The match covers the whole list in order, so the four taps may give no more than these three
    // sounds.
    EXPECT_THAT(game.played(), ElementsAre(26102052, 26101027, 26101027));
    restart();
    EXPECT_EQ(item("S_light").imagePath(), "seaside/static/light/2.png");
    EXPECT_EQ(sprites("card/1_4").size(), 1U);
    EXPECT_EQ(game.volumeOf("bgm26125001"), 0);
    game.tap(item("S_sound"));
    // Gives the music time to come back to full volume, which is not expected at once after the
    // tap.
    game.wait(0.5);
    EXPECT_NEAR(*game.volumeOf("bgm26125001"), 1, 1e-6);
    EXPECT_EQ(particles("yueqilz").size(), 3U);
}

TEST_F(Beach, ATappedLanternStaysOnTheTableThoughItOverhangsThePlate) {
    auto& lantern = item<Movable>("D_lamp");
    Item* table = lantern.owner();
    ASSERT_EQ(table, &item("S_desk"));
    // The second tap starts from whatever the first one left, so both changes of the lantern are
    // covered.
    for (int tap = 0; tap < 2; ++tap) {
        game.tap(lantern);
        EXPECT_EQ(lantern.owner(), table);
        EXPECT_THAT(lantern.point(), Near(245, 148.6, 10));
    }
    game.drop(lantern, item("D_plate2"), {70, 20});
    EXPECT_EQ(lantern.owner(), &item("D_plate2")) << "a drop is still offered to the frontmost";
}

TEST_F(Beach, TheBinTakesACupButNeverARing) {
    // The bin destroys the cup, so a plain reference could not be asked about afterwards. A Ref
    // turns false once its node is gone.
    const Ref<Movable> cup = toy();
    const Ref<Item> ring = item("D_swimmingring", 1);
    game.drop(*cup, item("S_dustbin"), {50, 90});
    game.drop(*ring, item("S_dustbin"), {50, 90});
    game.wait(1);
    EXPECT_FALSE(cup);
    EXPECT_TRUE(ring);
}

}  // namespace
}  // namespace daytrip::seaside
