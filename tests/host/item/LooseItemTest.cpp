/*
 * Plays the loose items of the real catalogue in a small test pantry, whose one piece of furniture
 * answers for the many kinds of partner an item may meet. A typical test puts items on the floor,
 * drops or taps them, lets the game run until they rest, and then looks at owners, positions and
 * pictures. Many also restart the game to prove that the outcome was saved; after that they look
 * the items up again instead of using earlier references.
 */
#include "engine/files/Files.h"
#include "host/item/Ball.h"
#include "host/item/Balloon.h"
#include "host/item/Bird.h"
#include "host/item/BumperThing.h"
#include "host/item/Catalogue.h"
#include "host/item/Partners.h"
#include "host/item/TreasureBox.h"
#include "host/item/Vessel.h"
#include "support/PlayTest.h"
#include "support/TestPlace.h"

namespace daytrip {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::SizeIs;

/// Plays every partner that a loose item may call on, and notes the calls. It keeps cups and
/// chests.
class S_partner final : public StaticNode,
                        public LiddedBox,
                        public PaperDispenser,
                        public FishSchoolWater,
                        public BoomerangTarget,
                        public BirdPerch,
                        public CandySpinner,
                        public Diggable,
                        public DrinkSource,
                        public TreasureCave {
public:
    static constexpr std::string_view TAG = "S_partner";

    // The category is what the lid in the layout names as its match, and the carry id is the tag
    // of the food that a spoon digs up here.
    explicit S_partner(const Params& params) : StaticNode(params) {
        _categoryName = "s_box";
        _carryId = 217;
        contentSize({300, 300});
    }

    // Takes cups and chests and stands them where they were let go. Other things are refused here,
    // though they may still use the partner through one of its other interfaces.
    bool staticJudgeNode(Movable& node) override {
        if (!node.isCategory("d_cup") && !node.isCategory("d_box")) {
            return false;
        }
        node.standOn(*this, {.pos = dropPoint(node.getBoundingBoxWorld())});
        return true;
    }
    void closeCover() override { calls.push_back("closeCover"); }
    void drawPaper(DynamicNode&) override { calls.push_back("drawPaper"); }
    void playerMoveAction() override { steering = true; }
    void limitFingerPoint(double x, double y) override { finger = {x, y}; }
    void playerMoveStop() override { steering = false; }
    void rightAct() override { calls.push_back("rightAct"); }
    void insertTobirdTab(DynamicNode&) override { calls.push_back("bird"); }
    // Removing the stick is the sign that it was used. A busy machine leaves it alone, and the
    // stick then has to fall to the floor.
    void makeCottonCandy(DynamicNode* stick) override {
        if (!busy) {
            stick->remove();
        }
    }
    // Of the 300 units of width, the left half pours drink 21 and the right half nothing.
    int drinkAt(double x) const override { return x < 150 ? 21 : kNoDrink; }
    void keepTreasure(TreasureBox&) override { calls.push_back("treasure"); }

    std::vector<std::string> calls;
    bool steering = false;
    bool busy = false;
    Point finger;
};

// The partner's position is its bottom centre, so its left edge lies at 1100 - 150 = 950. The
// children's positions count from its lower left corner, and the lid's (150, 220) is the seat it
// must find again later.
constexpr const char* kLayout = R"([
{"node": "S_partner", "params": {"position": [1100, 330]}, "child": [
  {"node": "D_cover", "params": {"position": [150, 220], "tag": 0, "matchName": "s_box"}},
  {"node": "D_paper", "params": {"position": [40, 20], "tag": 9}},
  {"node": "D_fish", "params": {"position": [240, 120], "tag": 18}}]}
])";

// Makes the partner's type known, so that the layout can build it by name like the real items.
constexpr ItemType kTypes[] = {itemType<S_partner>()};
constexpr TestPlace kPantry{.name = "pantry", .width = 1600, .layout = kLayout, .types = kTypes};

class LooseItems : public PlayTest {
protected:
    LooseItems() : PlayTest("pantry", {}, {.packs = {packOf<kPantry>()}}) {}

    S_partner& partner() { return item<S_partner>(); }
    /// Builds a row on the floor, clear of the things built before it.
    template <class T = DynamicNode>
    T& put(std::string_view type, Params params = {}, std::string_view children = "[]") {
        // The first thing stands at x 190, the next at 380, then 570. A position given by the
        // caller is overwritten.
        params.set("position", Point{_nextX += 190, 60});
        const Value row{{"node", type}, {"params", params}, {"child", Value::parse(children)}};
        // A wrong type throws here, which fails the test at once instead of going on with a bad
        // reference.
        return dynamic_cast<T&>(MivoTool::loadUI(row, MivoTool::rootNode()));
    }
    // The point is in the target's own coordinates. The wait gives a refused thing time to fall
    // and an accepted one time to settle.
    void dropOn(Node& node, Node& target, Point local) {
        game.drop(node, target, local);
        game.wait(1.5);
    }
    // The spot is left of the partner, whose edge is at 950, so that the partner isn't offered the
    // thing.
    void dropOnFloor(Node& node) { dropOn(node, MivoTool::rootNode(), {880, 150}); }
    void tap(Node& node) {
        game.tap(node);
        game.wait(1.5);
    }
    // Lying directly in the root is not enough: the thing must also be seen and take touches, so
    // that the player can pick it up again.
    static bool onFloor(const Movable& node) {
        return node.getParent() == &MivoTool::rootNode() && node.isVisible() && !node._ignoreTouch;
    }
    // Walks down through furniture rows until it meets a loose item. That row is built together
    // with its children, so the walk doesn't go below it, and the count covers just these
    // outermost items.
    static void buildAll(const Value& rows, int& count) {
        for (const Value& row : rows.list()) {
            if (row["node"].text().starts_with("D_")) {
                MivoTool::loadUI(row, MivoTool::rootNode()).remove();
                ++count;
            } else {
                buildAll(row["child"], count);
            }
        }
    }

private:
    double _nextX = 0;
};

// Only a thing with shelves, or of a class of its own, is offered what is released on it, so that a
// heap of the others is passed over whole.
TEST_F(LooseItems, OnlyThingsWithShelvesOrAClassOfTheirOwnTakeDrops) {
    EXPECT_FALSE(put("D_food").takesDrops());
    EXPECT_TRUE(put("D_plate").takesDrops());
    EXPECT_TRUE(put("D_ball").takesDrops());
}

TEST_F(LooseItems, EveryTypeHasAPictureForAnyTagAndStatus) {
    for (const ItemRow& row : game.host().catalogue().rows()) {
        std::vector<int> tags = row.tags;
        // Besides the row's own tags, two odd ones are tried, and status 7 below serves the same
        // end: a strange value must still give a picture.
        tags.insert(tags.end(), {-3, 999});
        for (const int tag : tags) {
            for (const int status : {0, 1, 2, 7}) {
                Item& built = put(row.type, {{"tag", tag}, {"status", status}});
                // A row without a picture of its own is excused; otherwise the built item must
                // have a width.
                EXPECT_TRUE(row.picture.empty() || built.cw() > 0) << row.type << " " << tag;
                built.remove();
            }
        }
    }
}

TEST_F(LooseItems, EveryRowOfEveryLayoutBuildsWithItsPictures) {
    Files& files = game.host().files();
    int count = 0;
    for (const std::string& pack : files.list("subModules")) {
        for (const std::string& name : files.list("subModules/" + pack)) {
            if (name.starts_with("Config")) {
                buildAll(Value::parse(files.read("subModules/" + pack + "/" + name).value()),
                         count);
            }
        }
    }
    // Guards against passing with nothing tested, as would happen if the folders or the file names
    // were not found.
    EXPECT_GT(count, 200);
}

TEST_F(LooseItems, AStackTravelsAsOneAndSurvivesARestart) {
    Movable& tray = put("D_tray");
    Movable& plate = put("D_plate");
    Movable& cake = put("D_food", {{"tag", 118}});
    dropOn(plate, tray, {70, 20});
    dropOn(cake, plate, {42, 20});
    // Takes the tray by its corner, clear of the plate and the cake, so that the whole stack is
    // lifted.
    game.down(tray.convertToWorldSpace({8, 4}));
    game.move({700, 120});
    game.up({700, 120});
    game.wait(1);
    const Point where = footIn(cake, MivoTool::rootNode());
    // The tray was held at (8, 4), so its corner ends at (692, 116). The cake's foot is 70 to the
    // right of that, and 10 and 8 higher for the two things it stands on: (762, 134).
    EXPECT_THAT(where, Near(700 - 8 + 70, 120 - 4 + 10 + 8, 1));

    restart();
    EXPECT_EQ(item<Movable>("D_food").owner(), &item("D_plate"));
    EXPECT_EQ(item<Movable>("D_plate").owner(), &item("D_tray"));
    EXPECT_THAT(footIn(item("D_food"), MivoTool::rootNode()), Near(where.x, where.y, 0.1));
}

TEST_F(LooseItems, AShelfRefusesWhatIsTooBigOfTheWrongKindOrOneTooMany) {
    Movable& glass = put("D_brush_glass");
    Movable& spoon = put("D_spoon");
    dropOn(spoon, glass, {16, 20});
    EXPECT_TRUE(onFloor(spoon));

    Movable& bowl = put("D_bowl");
    Movable& pillow = put("D_pillow");
    dropOn(pillow, bowl, {38, 20});
    EXPECT_TRUE(onFloor(pillow));
    pillow.remove();
    // The bowl has room for three coins, so the fourth must be turned away.
    for (int i = 0; i < 4; ++i) {
        dropOn(game.add("D_coin", {}), bowl, {38, 20});
    }
    EXPECT_THAT(bowl.heldItems(), SizeIs(3));
}

TEST_F(LooseItems, ChildRowsWithoutAPositionAreSpreadOverTheShelves) {
    const char* socket =
        R"({"node": "D_stick_empty", "params": {}, "child": [{"node": "D_candle", "params": {}}]})";
    Item& holder =
        put("D_candle_stick", {}, std::string("[") + socket + "," + socket + "," + socket + "]");
    // The sockets are 30 apart, which puts the candles at x 12, 42 and 72, all at height 56.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_THAT(footIn(item("D_candle", i), holder), Near(12 + 30.0 * i, 56, 0.5));
    }

    Movable& candle = item<Movable>("D_candle", 1);
    dropOnFloor(candle);
    EXPECT_TRUE(onFloor(candle));
    // Let go a little off, at (44, 64), the candle must slip into the free middle socket at (42,
    // 56).
    dropOn(candle, holder, {44, 64});
    EXPECT_THAT(footIn(candle, holder), Near(42, 56, 0.5));
}

TEST_F(LooseItems, SealedThingsComeOutAtATap) {
    for (const auto& [holderType, inside] :
         {std::pair{"D_packaging", "D_food"}, {"D_ice", "D_toy"}, {"D_driftingBottle", "D_key"}}) {
        Item& holder = put(holderType);
        // Loaded straight into the holder, as a saved row would be, because a sealed holder is not
        // meant to be filled by hand.
        Movable& thing = MivoTool::loadDynamic(inside, {{"tag", 143}}, holder);
        EXPECT_NEAR(footIn(thing, holder).x, holder.cw() / 2, 10) << holderType;
        EXPECT_LT(thing.z(), 0) << holderType;
        // There is no point at which a finger could take the thing until the holder has been
        // tapped.
        EXPECT_FALSE(game.grabPoint(thing)) << holderType;
        tap(holder);
        EXPECT_TRUE(onFloor(thing)) << holderType;
        EXPECT_TRUE(game.grabPoint(thing)) << holderType;
    }
}

TEST_F(LooseItems, AChestShowsAndTakesThingsOnlyWhileOpen) {
    Item& chest = put("D_treasureBox", {}, R"([{"node": "D_coin", "params": {}}])");
    Movable& diamond = put("D_diamond");
    EXPECT_FALSE(item("D_coin").isVisible());
    dropOn(diamond, chest, {58, 50});
    EXPECT_TRUE(onFloor(diamond));
    // Removed so that after the restart the name can only mean the diamond inside the chest.
    diamond.remove();

    tap(chest);
    EXPECT_TRUE(game.grabPoint(item("D_coin")));
    dropOn(put("D_diamond"), chest, {30, 50});
    // Taps a low spot beside the contents, since things in an open chest can be grabbed
    // themselves. This closes the chest, and the restart must find it closed with both things in
    // it.
    game.tap(chest, Point{100, 10});
    game.wait(1);
    restart();
    EXPECT_THAT(item("D_treasureBox").heldItems(), SizeIs(2));
    EXPECT_FALSE(item("D_diamond").isVisible());
}

TEST_F(LooseItems, TheTreasureTellsItsCaveAndShinesUntilLifted) {
    auto& chest = put<TreasureBox>("D_treasureBox");
    dropOn(chest, partner(), {150, 20});
    EXPECT_THAT(partner().calls, ElementsAre("treasure"));
    // Touch is switched off beforehand, and yet the chest can be lifted once its light has been
    // opened.
    chest._ignoreTouch = true;
    chest.openLight();
    EXPECT_THAT(sprites("treasurebox/light"), SizeIs(1));
    dropOnFloor(chest);
    EXPECT_THAT(sprites("treasurebox/light"), IsEmpty());
    EXPECT_FALSE(chest._isShowEff);
}

TEST_F(LooseItems, LooksChangedInPlayAreRemembered) {
    tap(put("D_lamp"));
    tap(put("D_book"));
    put("D_foodRaw", {{"tag", 88}}).ripening(true);
    put("D_cat").cleanBlot(0.2);
    // The counterpart to the cat: nobody cleans the monkey, so its blot must still be there after
    // the restart.
    put("D_monkey");
    restart();
    // The lamp starts out lit, so one tap puts it out.
    EXPECT_FALSE(sprites("_lit").at(0)->isVisible());
    EXPECT_THAT(item("D_book").imagePath(), EndsWith("book/1_1.png"));
    EXPECT_THAT(item("D_foodRaw").imagePath(), EndsWith("88_2.png"));
    EXPECT_THAT(sprites("_blot", &item("D_cat")), IsEmpty());
    EXPECT_THAT(sprites("_blot", &item("D_monkey")), SizeIs(1));
}

TEST_F(LooseItems, LiftingWakesAPetFoldsATowelAndStandsASkewerUpright) {
    DynamicNode& cat = put("D_cat");
    cat.play_sleep();
    EXPECT_THAT(cat.imagePath(), EndsWith("5_2.png"));
    tap(cat);
    EXPECT_THAT(cat.imagePath(), EndsWith("5_1.png"));

    Item& towel = put("D_hair_towel", {{"tag", 4}, {"status", 2}});
    tap(towel);
    EXPECT_THAT(towel.imagePath(), EndsWith("4_1.png"));

    Item& skewer = put("D_foodRaw", {{"tag", 85}, {"rotate", 95}});
    EXPECT_EQ(skewer.rotate(), 95);
    tap(skewer);
    // The upright angle is read after a restart, which shows that it replaced the 95 degrees in
    // the record as well.
    restart();
    EXPECT_EQ(item("D_foodRaw").rotate(), 0);
}

TEST_F(LooseItems, ACupFillsUnderARunningTapOrFromAKettle) {
    auto& cup = put<Vessel>("D_cup");
    // At x 200 the cup stands in the dry half and stays empty; at 110 it is under the tap and
    // takes drink 21.
    dropOn(cup, partner(), {200, 20});
    EXPECT_FALSE(sprites("_liquid").at(0)->isVisible());
    dropOn(cup, partner(), {110, 20});
    EXPECT_EQ(cup._colorId, 21);

    dropOnFloor(cup);
    Movable& kettle = put("D_kettle", {{"colorId", 25}});
    // The kettle pours and then falls to the floor, as the cup does not hold it. Its colour 25
    // replaces the 21 from the tap.
    dropOn(kettle, cup, {15, 25});
    EXPECT_TRUE(onFloor(kettle));
    restart();
    EXPECT_EQ(item<Vessel>("D_cup")._colorId, 25);
    EXPECT_TRUE(sprites("_liquid").at(0)->isVisible());
}

TEST_F(LooseItems, ALidFitsOnlyItsOwnKind) {
    DynamicNode& shaker =
        put("D_shaker", {}, R"([{"node": "D_cover", "params": {"matchName": "d_shaker"}}])");
    Movable& lid = *shaker.heldItems().at(0);
    // Handing the shaker's lid to the partner makes the partner its owner, but must not count as
    // closing the partner, whose lid is of another kind. The empty list of calls at the end checks
    // this.
    shaker.dropCover(partner());
    EXPECT_EQ(lid.owner(), &partner());
    dropOn(lid, put("D_cup", {{"tag", 20}}), {18, 40});
    EXPECT_TRUE(onFloor(lid));
    dropOn(lid, shaker, {20, 50});
    EXPECT_EQ(lid.owner(), &shaker);
    EXPECT_THAT(partner().calls, IsEmpty());
}

TEST_F(LooseItems, ABoxLidFindsItsSeatAgainOnALaterVisit) {
    dropOnFloor(item("D_cover"));
    // The lid is on the floor when the game restarts, so its seat can't be worked out from where
    // it lies and has to be remembered.
    restart();
    // Let go at (100, 100), the lid must move to its seat at (150, 220) and report the box closed.
    dropOn(item("D_cover"), partner(), {100, 100});
    EXPECT_THAT(footIn(item("D_cover"), partner()), Near(150, 220, 0.1));
    EXPECT_THAT(partner().calls, ElementsAre("closeCover"));
}

TEST_F(LooseItems, ATissueTellsItsBoxOnce) {
    dropOnFloor(item("D_paper"));
    // The paper has already left the box, so handling it again must not report a second sheet.
    tap(item("D_paper"));
    EXPECT_THAT(partner().calls, ElementsAre("drawPaper"));
}

TEST_F(LooseItems, ASchoolFishLeadsInItsTankAndIsLiftedOutsideIt) {
    Movable& fish = item<Movable>("D_fish");
    // Eighty units to the left is still within the tank. There the finger steers the school, and
    // the fish itself is not dragged.
    const Point inside = game.press(fish) - Point{80, 0};
    game.move(inside);
    EXPECT_TRUE(partner().steering);
    EXPECT_EQ(partner().finger, inside);
    EXPECT_FALSE(fish.isDragged());

    // Well outside the tank: steering must end, and from here on the fish follows the finger like
    // any other item.
    game.move({300, 300});
    EXPECT_FALSE(partner().steering);
    EXPECT_THAT(fish.getBoundingBoxWorld().center(), Near(300, 300, 1));
    game.up({300, 300});
    game.wait(1.5);
    EXPECT_TRUE(onFloor(fish));
}

TEST_F(LooseItems, ASpoonDigsOneScoop) {
    Item& spoon = put("D_spoon", {{"tag", 8}});
    dropOn(spoon, partner(), {120, 60});
    // The spoon is already full, so the second dig must add nothing.
    dropOn(spoon, partner(), {130, 60});
    restart();
    ASSERT_THAT(item("D_spoon").heldItems(), SizeIs(1));
    // The scoop takes its tag from the partner's carry id.
    EXPECT_EQ(item("D_food")._tag, 217);
}

TEST_F(LooseItems, AStickIsUsedUpUnlessTheMachineIsBusy) {
    Movable& stick = put("D_stick");
    partner().busy = true;
    dropOn(stick, partner(), {120, 60});
    EXPECT_TRUE(onFloor(stick));
    partner().busy = false;
    dropOn(stick, partner(), {120, 60});
    restart();
    // Looked for after a restart, because the used stick must be gone from the saved records and
    // not just from the screen.
    EXPECT_THAT(game.items("D_stick"), IsEmpty());
}

TEST_F(LooseItems, ABoomerangFliesOutAndBackToItsTarget) {
    DynamicNode& boomerang = put("D_boomerang");
    const double startX = boomerang.px();
    boomerang.flyAct(partner());
    // Caught in mid-flight: after 0.8 seconds it must be more than 300 to the left, and two
    // seconds later back where it started.
    game.wait(0.8);
    EXPECT_LT(boomerang.px(), startX - 300);
    game.wait(2);
    EXPECT_THAT(partner().calls, ElementsAre("rightAct"));
    EXPECT_NEAR(boomerang.px(), startX, 1);
    EXPECT_TRUE(onFloor(boomerang));
}

TEST_F(LooseItems, OnlyABirdThatHasArrivedIsKept) {
    auto& arriving = put<Bird>("D_birdBone", {{"tag", 2}});
    bool left = false;
    put<Bird>("D_birdBone").birdFlyLeaveAct([&] { left = true; });
    // Starts at nothing, so that the full size seen later proves that the flight in brings the
    // bird up to scale.
    arriving.scale(0);
    arriving.birdFlyEnterAct({1100, 400}, [&] { arriving.changeParent(partner()); });
    game.wait(4);
    EXPECT_TRUE(left);
    EXPECT_EQ(arriving.scale(), 1);
    // This bird is still on its way when the game restarts a second later, so it must not be kept,
    // and neither must the one that left.
    put<Bird>("D_birdBone").birdFlyEnterAct({1100, 400}, [] {});
    game.wait(1);

    restart();
    ASSERT_THAT(game.items("D_birdBone"), SizeIs(1));
    // The bird arrived at (1100, 400). The partner's corner is at (950, 330), which makes that
    // (150, 70) within it.
    EXPECT_THAT(footIn(item("D_birdBone"), partner()), Near(150, 70, 0.1));
    EXPECT_THAT(partner().calls, ElementsAre("bird"));
}

TEST_F(LooseItems, ABalloonLeavesItsRopeAndIsTiedOnAgain) {
    put("D_balloonFocus", {},
        R"([{"node": "D_ballonRope2", "params": {"position": [10, 10], "initAngle": 20, "lengthInFocus": 160},
        "child": [{"node": "D_ballon", "params": {"position": [0, 160], "tag": 13}}]}])");
    dropOnFloor(item("D_ballon"));
    restart();
    EXPECT_TRUE(onFloor(item<Movable>("D_ballon")));
    // A rope without its balloon is hidden, and the loose balloon is listed by the main layer,
    // also after a restart.
    EXPECT_FALSE(sprites("balloonrope").at(0)->isVisible());
    EXPECT_THAT(MivoTool::mainLayer()._ballons, SizeIs(1));

    // Dropped on the holder and not on the rope, the balloon must still be tied to the rope, at
    // its end 160 up.
    dropOn(item("D_ballon"), item("D_balloonFocus"), {32, 30});
    EXPECT_TRUE(sprites("balloonrope").at(0)->isVisible());
    EXPECT_EQ(item("D_ballon").getParent(), &item("D_ballonRope2"));
    EXPECT_THAT(item("D_ballon").point(), Near(0, 160, 0.1));
}

TEST_F(LooseItems, AMouldShapesASandHeap) {
    Item& heap = put("D_sandpile");
    EXPECT_EQ(heap._tag, 0);
    dropOn(put("D_mould", {{"tag", 9}}), heap, {48, 25});
    restart();
    EXPECT_THAT(item("D_sandpile").imagePath(), EndsWith("sandpile/9.png"));
}

TEST_F(LooseItems, ASnowmanTakesEachPartAtItsOwnPlace) {
    Item& body = put("D_snowman_body");
    Movable& head = put("D_snowman_head");
    Movable& arm = put("D_snowman_arm", {{"tag", 2}});
    dropOn(head, body, {50, 105});
    // Let go at (50, 105), the head must move to its fixed place at (62, 98).
    EXPECT_THAT(footIn(head, body), Near(62, 98, 0.1));
    // This arm belongs on the right: on the left side at x 0 it falls off, at 125 it holds.
    dropOn(arm, body, {0, 60});
    EXPECT_TRUE(onFloor(arm));
    dropOn(arm, body, {125, 60});
    EXPECT_EQ(arm.owner(), &body);
}

TEST_F(LooseItems, ABallBouncesAndAFanSpinsWithoutMovingTheItem) {
    auto& ball = put<Ball>("D_ball");
    game.drop(ball, MivoTool::rootNode(), {600, 400});
    double highest = 0;
    // Looks after each single step, because the top of the bounce lasts just a moment and a longer
    // wait would miss it.
    for (int step = 0; step < 150; ++step) {
        game.wait(kStepSeconds);
        highest = std::max(highest, ball._ball->py());
    }
    // The picture rests at height 32 within the item and bounces 36 above that, so its peak is 68.
    // The item itself stays put.
    EXPECT_NEAR(highest, 32 + 36, 1);
    EXPECT_THAT(ball._ball->point(), Near(32, 32, 0.01));

    auto& fan = put<BumperThing>("D_bumper_thing", {{"type", 2}});
    fan.rotateAction1();
    game.wait(0.5);
    EXPECT_GT(sprites("blades").at(0)->rotate(), 90);
    // The centre must keep its fixed offset from the item while the blades turn, as others may
    // rely on that point.
    EXPECT_EQ(fan.convertToWorldSpace(fan._centerP), fan.worldpoint() + fan._centerP);
}

}  // namespace
}  // namespace daytrip
