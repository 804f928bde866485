/*
 * Drives a small world with scripted fingers and a stepped clock, and checks where cups, balls and
 * roles end up after drags, falls, scrolling and holders that fail. A test presses, moves, drops
 * and waits, then reads owners, parents, flags and foot positions. What must outlast the scene is
 * checked after restart() or reenter(), with things looked up anew through item(), cup() or a
 * record id taken beforehand. The tests at the end turn to how long sounds last, which node gets a
 * finger and how a bad layout is refused.
 */
#include "engine/scene/Stage.h"
#include "host/base/S_normal.h"
#include "host/shell/Pack.h"
#include "host/shell/PackLoader.h"
#include "host/store/ST.h"
#include "host/world/Layout.h"
#include "host/world/TouchRouter.h"
#include "support/YardTest.h"

namespace daytrip {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

using World = YardTest;

TEST_F(World, ARoleTakesACupIsCarriedAcrossTheWorldAndSitsThereAfterARestart) {
    Role& child = game.role("child");
    // The id is copied before the restart, because `child` refers to a node of the scene that ends
    // there.
    const std::int64_t id = child._myInfo->id;
    game.drop(cup(), child, {10, 50});
    ASSERT_EQ(cup().owner(), &child);

    const Point grip = game.press(child);
    game.move({1270, grip.y});
    game.wait(3);
    // The world can scroll to 1280 - 3000 = -1720. A thing held at the edge scrolls it 15 a step
    // and stops before the step that would pass the limit, hence the tolerance of 15.
    EXPECT_NEAR(root().px(), 1280 - 3000, 15);
    // Shifts the finger by what still separates the role from the seat, so that the role's own
    // point, not the grip, comes to (60, 60) of the chair. It is worked out after the scrolling,
    // which moves the chair under a resting finger.
    const Point end =
        Point{1270, grip.y} + item("S_chair").convertToWorldSpace({60, 60}) - child.worldpoint();
    game.move(end);
    game.up(end);

    restart();
    Role& again = *byRecord(id)->asRole();
    EXPECT_EQ(again.owner(), &item("S_chair"));
    EXPECT_EQ(again._status, Role::Sitting);
    EXPECT_EQ(cup().owner(), &again);
    EXPECT_EQ(game.items("D_cup").size(), 1U);
}

TEST_F(World, TwoFingersDragTwoThingsAndKeepTheirGrips) {
    Movable& ball = game.add("D_ball", {{"tag", 1}});
    // Taken 5 off the grab point, so that a drag that snapped the cup to the finger would miss the
    // expected shift of exactly (200, 100).
    const Point cupGrip = *game.grabPoint(cup()) + Point{5, 5};
    const Point ballGrip = *game.grabPoint(ball);
    const Point cupFrom = cup().worldpoint();
    const Point ballFrom = ball.worldpoint();
    game.down(cupGrip, 1);
    game.down(ballGrip, 2);
    game.move(cupGrip + Point{200, 100}, 1);
    game.move(ballGrip + Point{-50, 300}, 2);
    // A third finger lands on the cup that finger 1 already holds and lifts far away. It must
    // neither move the cup nor end its drag.
    game.down(cupGrip + Point{200, 100}, 3);
    game.up({10, 10}, 3);
    EXPECT_THAT(cup().worldpoint() - cupFrom, Near(200, 100, 1e-6));
    EXPECT_THAT(ball.worldpoint() - ballFrom, Near(-50, 300, 1e-6));
    EXPECT_TRUE(cup().isDragged() && ball.isDragged());
}

TEST_F(World, ThingsFallOntoTheFloorBelowThemAndSortByTheirFeet) {
    struct Case {
        Point from;
        Point to;
        bool whistles;
    };
    // A fall of 300 whistles and one of 140 does not. The last two begin outside the floor and are
    // brought to its edge: a foot at y 2 rises to 20, and one at x 10 moves in to 80.
    for (const Case& c : {Case{{700, 500}, {700, 200}, true}, Case{{700, 340}, {700, 200}, false},
                          Case{{700, 90}, {700, 90}, false}, Case{{1200, 180}, {1200, 60}, false},
                          Case{{700, 2}, {700, 20}, false}, Case{{10, 100}, {80, 100}, false}}) {
        game.drop(cup(), root(), c.from);
        // Even a thing let go on its resting place, as at (700, 90), takes no touch right after
        // the drop.
        EXPECT_TRUE(cup()._ignoreTouch);
        game.wait(0.8);
        EXPECT_THAT(footIn(cup(), root()), Near(c.to.x, c.to.y, 1e-6));
        // A lower foot gives a higher z, so nearer things are drawn in front: a foot at 200 has z
        // -2000, one at 20 has z -200.
        EXPECT_NEAR(cup().z(), -10 * c.to.y, 1e-6);
        // Both checks share one reading. The second case expects no 26101020 although the first
        // played it, so sounds must not carry over between cases.
        const std::vector<int> played = game.played();
        EXPECT_THAT(played, Contains(26101004));
        EXPECT_EQ(std::ranges::count(played, 26101020), c.whistles);
    }
}

TEST_F(World, CoastsAfterAFlingWithinItsLimitsAndTheListenerFollows) {
    game.down({1100, 450});
    // One move of 30 for each step of the clock gives the fling a steady speed; moves without time
    // between them would give none to measure.
    for (int i = 1; i <= 10; ++i) {
        game.move({1100 - 30 * i, 450});
        game.wait(kStepSeconds);
    }
    // Lifts where the last move ended, so the release adds no distance: 800 - 1100 = -300. What
    // the world travels beyond that is coasting.
    game.up({800, 450});
    EXPECT_DOUBLE_EQ(root().px(), -300);
    game.wait(3);
    const double rest = root().px();
    EXPECT_LT(rest, -500);
    // The listener stays at the middle of the 1280 wide view, in world coordinates: a world
    // resting at -600 puts it at 1240.
    EXPECT_DOUBLE_EQ(game.host().globals().listener.x, 640 - rest);

    // From a rest at -600, say, this drag of 1170 would bring the world to 570; it is held at 0.
    game.down({100, 450});
    game.wait(1);
    game.move({1270, 450});
    EXPECT_EQ(root().px(), 0);
}

TEST_F(World, OneNodeAtATimeScrollsTheEdgeAndStopsShortOfTheLimit) {
    Movable& ball = game.add("D_ball", {{"tag", 1}});
    game.down(*game.grabPoint(cup()), 1);
    game.down(*game.grabPoint(ball), 2);
    game.move({1275, 400}, 1);
    game.move({5, 400}, 2);
    game.wait(10 * kStepSeconds);
    // Ten steps of 15, all in the cup's direction. Were the ball at the left edge scrolling too,
    // the two would work against each other.
    EXPECT_EQ(root().px(), -150);
    game.wait(3);
    // 114 steps of 15. One more would give -1725, past the limit of -1720.
    EXPECT_EQ(root().px(), -1710);
}

TEST_F(World, KeepsWhatIsLeftInMidDragMidFallOrMidHop) {
    game.press(cup());
    game.move({700, 600});
    game.wait(0.1);
    restart();
    // The drag left the cup in the air; it comes back with its foot on the floor, at y 200.
    EXPECT_NEAR(footIn(cup(), root()).y, 200, 1e-6);

    game.drop(cup(), root(), {1200, 600});
    // Still falling: the landing is checked above to be done after 0.8 seconds.
    game.wait(0.2);
    reenter();
    EXPECT_THAT(footIn(cup(), root()), Near(1200, 60, 1e-6));

    game.drop(cup(), item("S_table"), {300, 120});
    game.wait(0.1);
    restart();
    EXPECT_THAT(footIn(cup(), item("S_table")), Near(300, 120, 1e-6));
}

TEST_F(World, ARoleIsSentWithItsThingsInOneTransaction) {
    Role& child = game.role("child");
    const std::int64_t id = child._myInfo->id;
    game.drop(cup(), child, {10, 50});
    MivoTool::sendRole(child, {.location = {902, 1}, .slot = 7, .position = {5, 6}});
    // The role still acts in the old scene after it was sent. This must not leave it a record
    // there, which the restart would bring back.
    child.placeFloor();
    game.wait(1);

    restart();
    EXPECT_EQ(byRecord(id), nullptr);
    EXPECT_TRUE(game.items("D_cup").empty());
    game.enter("attic");
    EXPECT_EQ(byRecord(id)->owner(), &item("S_normal"));
    EXPECT_THAT(byRecord(id)->point(), Near(5, 6, 0));
    EXPECT_EQ(cup().owner(), byRecord(id));
}

TEST_F(World, ARoleOutlivesItsHolder) {
    Role& child = game.role("child");
    game.drop(child, item("S_chair"), {60, 60});
    item("S_chair").remove();
    game.wait(1);
    EXPECT_EQ(child.getParent(), &root());
    EXPECT_TRUE(child.isStanding());
}

TEST_F(World, WhatIsOnlyDrawnInAHolderOrOnlyKeptByItOutlivesIt) {
    Role& child = game.role("child");
    Movable& ball = game.add("D_ball", {{"tag", 1}});
    Movable& tray = game.add("D_tray", {});
    const std::int64_t id = ball._myInfo->id;
    // The two are held by halves, in opposite ways: the child is drawn in the tray, while the ball
    // belongs to it but is drawn in the root.
    child.changeParent(tray);
    MivoTool::changeParentToRootNode(ball, tray);
    // Checked before it is used, as the plain reference `child` could not tell whether the role
    // outlived the tray.
    const Ref<Role> survivor = child;
    tray.remove();
    game.wait(1);
    ASSERT_TRUE(survivor);
    EXPECT_EQ(survivor->getParent(), &root());
    restart();
    EXPECT_NE(byRecord(id), nullptr);
}

TEST_F(World, ADropThatFailsHalfWayEndsOnTheFloorWithinReach) {
    auto& trap = MivoTool::build<S_normal>(
        root(), {{"position", Point{700, 400}}, {"contentSize", Point{100, 100}}});
    // Fails as late as it can: the node is already placed, hidden, closed to touches and due to be
    // removed. The drop has to undo each of these.
    trap.judge = [&trap](Movable& node) -> bool {
        node.placeNode(trap, {});
        Tool::cascadeSetIgnoreDetect(node.hide());
        node.line({delay(0.5), removeSelf()});
        throw Error("jammed");
    };
    game.drop(cup(), trap, {50, 50});
    expectedErrors = 1;
    // Longer than the trap's delay of 0.5 seconds, so a removal left running would have taken the
    // cup by now.
    game.wait(1.5);
    EXPECT_EQ(cup().getParent(), &root());
    EXPECT_TRUE(game.grabPoint(cup()));
    EXPECT_FALSE(cup()._ignoreDetect);
}

TEST_F(World, AHolderThatFailsAsSomethingIsLiftedStillLetsItGo) {
    struct Clingy final : StaticNode {
        using StaticNode::StaticNode;
        void nodeTouchBegan(Movable&) override { throw Error("stuck"); }
    };
    cup().placeNode(MivoTool::build<Clingy>(root(), {{"position", Point{700, 400}}}), {});
    game.press(cup());
    expectedErrors = 1;
    EXPECT_TRUE(cup().isDragged());
}

TEST_F(World, AThingHeldOverAMachineAsTheSceneEndsIsNotGivenToIt) {
    auto& shredder = MivoTool::build<S_normal>(
        root(), {{"position", Point{700, 400}}, {"contentSize", Point{200, 200}}});
    // Were the restart to count as letting go, this would remove the cup, and there would be none
    // to find on the floor.
    shredder.judge = [](Movable& node) {
        node.remove();
        return true;
    };
    game.press(cup());
    game.move(shredder.getBoundingBoxWorld().center());
    restart();
    EXPECT_NEAR(footIn(cup(), root()).y, 200, 1e-6);
}

TEST_F(World, WhatIsTakenOffAStoredTrayTakesDropsAgain) {
    Movable& tray = game.add("D_tray", {});
    cup().standOn(tray, {.pos = tray.center()});
    // Reaches the cup as well, since it stands on the tray. The drop must then clear the flag on
    // the cup alone.
    Tool::cascadeSetIgnoreDetect(tray);
    game.drop(cup(), root(), {1000, 100});
    EXPECT_FALSE(cup()._ignoreDetect);
    EXPECT_TRUE(tray._ignoreDetect);
}

TEST_F(World, WhatLandsOutOfReachBehindAnItemComesOutInFrontOfIt) {
    Item& stand = item("S_ctr");
    // The cup comes out 12 before the stand: 100 gives 88. For 10 that would be -2, so it stays at
    // the floor's edge, 20.
    for (const auto& [standY, restY] : {std::pair{100, 88}, {10, 20}}) {
        // Standing below the floor's front edge, it leaves no room before it.
        stand.py(standY).z(-10 * standY);
        game.drop(cup(), root(), {1950, standY + 50});
        game.wait(1.5);
        EXPECT_TRUE(game.grabPoint(cup()));
        EXPECT_NEAR(footIn(cup(), root()).y, restY, 1e-6);
        // Puts the cup away from the stand before the next round moves it.
        game.drop(cup(), item("S_table"), {200, 100});
    }
}

TEST_F(World, EffectsEndWithTheirScene) {
    soundEffect::playEffectsfx(sfx::kMotor);
    // The sound outlasts 20 seconds by itself, so its silence after reentering comes from the
    // change of scene.
    game.wait(20);
    ASSERT_TRUE(game.volumeOf("26100019"));
    reenter();
    EXPECT_FALSE(game.volumeOf("26100019"));
}

/// A square over the world that takes a finger, or refuses it after `refusing` changes the scene.
class Pad final : public Node {
public:
    explicit Pad(double z) {
        to(Stage::current().root(), z).p(600, 300).contentSize({80, 80}).bindTouch();
    }

    // Runs the change before it answers, so the router must look at the scene again after a
    // refusal.
    bool onTouchBegan(const Touch&) override {
        if (refusing) {
            refusing();
            return false;
        }
        took = true;
        return true;
    }

    // Empty in a pad that takes the finger.
    std::function<void()> refusing;
    bool took = false;
};

// The finger that the front node refuses goes to what lies under it once it has refused: not to
// what it hid, but to what it added or raised, which ranking all at once would pass over.
TEST_F(World, AFingerRefusedGoesToWhatLiesUnderItOnceRefused) {
    // What the front one does as it refuses, and which takes the finger then.
    const std::pair<const char*, std::function<Pad*(Pad&, Pad&)>> cases[] = {
        {"hides the next", [](Pad& next, Pad& last) { return next.hide(), &last; }},
        {"adds one", [](Pad& next, Pad&) { return &make<Pad>(next.z() + 1); }},
        {"raises the last", [](Pad& next, Pad& last) { return last.z(next.z() + 1), &last; }},
    };
    constexpr Point kAt{640, 340};
    for (const auto& [change, takerOf] : cases) {
        // A plain reference for the lambda below, as not every compiler lets a lambda capture a
        // structured binding.
        const auto& taker = takerOf;
        // The pads share one square, so z alone ranks them. An added or raised pad gets 1'002 + 1,
        // level with the front one, and must still get its turn.
        Pad& front = make<Pad>(1'003);
        Pad& next = make<Pad>(1'002);
        Pad& last = make<Pad>(1'001);
        Pad* expected = nullptr;
        // `expected` is filled in as the finger is refused; the pad of the second case does not
        // exist before.
        front.refusing = [&] { expected = taker(next, last); };
        ASSERT_EQ(game.host().touches().candidatesAt(kAt).at(1), &next);
        game.down(kAt);
        for (Pad* pad : Stage::current().root().childrenOf<Pad>()) {
            EXPECT_EQ(pad->took, pad == expected) << change;
        }
        game.up(kAt);
        // Walks the root's children, because an added pad has no name here. A pad left over would
        // compete for the next case's finger.
        for (Pad* pad : Stage::current().root().childrenOf<Pad>()) {
            pad->remove();
        }
    }
}

TEST_F(World, ABadLayoutIsRefusedWithItsFileAndRow) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"node": "S_sun", "params": {}, "child": [{"node": "S_nope", "params": {}}]}])",
         "row 1.1: unknown type S_nope"},
        {R"([{"node": "S_sun", "params": {}}, {"node": "D_cup"}])", "row 2: a row has"},
        {R"([{"node": "S_sun", "params": {"position": 4}}])", "row 1: \"position\" is not a point"},
        {R"([{"node": "D_cup", "params": {}, "child": [{"node": "S_sun", "params": {}}]}])",
         "row 1.1: S_sun cannot be inside"},
    };
    // Rows count from 1, and a child's number follows its parent's: 1.1 is the first child of the
    // first row.
    for (const auto& [table, message] : cases) {
        ST::setTable(layoutKey("yard"), Value::parse(table));
        EXPECT_THAT([this] { Layout(game.host().packs().find("yard"), "Config").check(); },
                    ::testing::ThrowsMessage<Error>(
                        HasSubstr(std::string("market_yard/Config.json, ") + message)));
    }
    // The last bad table is still set, so loading and entering are refused too, and the player
    // stays in the picker.
    EXPECT_FALSE(kv::hotUpdate::loadModule("market_yard"));
    EXPECT_THROW(game.enter("yard"), Error);
    EXPECT_EQ(D::getRunningScene()->name, "picker");
    expectedErrors = 2;
}

}  // namespace
}  // namespace daytrip
