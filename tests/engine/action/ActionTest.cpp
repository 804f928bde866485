/*
 * Checks actions by stepping a Stage by hand and then reading the nodes, so that no result depends
 * on the clock. Sixty steps make a second, so run(30) is half of a one-second action. The stage
 * hands exceptions to the fixture's sink, which only counts them; tests that provoke errors
 * compare that count.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"

namespace daytrip {
namespace {

using ::testing::ElementsAre;

class Actions : public ::testing::Test {
protected:
    Actions() {
        stage.setErrorSink([this](std::exception_ptr) { ++errors; });
    }

    void run(int steps) {
        while (steps-- > 0) {
            stage.step();
        }
    }

    Files files{Files::executableFolder()};
    Stage stage{files};
    Node& node = make<Node>().to(stage.root());
    int errors = 0;
};

TEST_F(Actions, EachStepIsWhereItShouldBeHalfWayAndAtTheEnd) {
    struct Case {
        const char* name;
        Step step;
        std::function<double(Node&)> read;
        double half;
        double end;
    };
    const auto x = [](Node& n) { return n.px(); };
    const auto y = [](Node& n) { return n.py(); };
    // Every mover starts at x 10, which the numbers include. Ease in with exponent 3 is at 10 + 80
    // x 0.125 = 20 half way. The reversed line undoes its last move first, giving 10 - 2 = 8 and
    // then 4. BackOut overshoots to 10 + 100 x 1.0876975 and comes back to 110. A jump adds its
    // height of 50 to half the rise of 20, so y is 60.
    const Case cases[] = {
        {"moveTo", moveTo(1, {110, 0}), x, 60, 110},
        {"jumpBy", jumpBy(1, {0, 20}, 50), y, 60, 20},
        {"sinBy", sinBy(1, {100, 0}, 8, 0.5), y, 8, 0},
        {"moveOval", moveOval(1, {50, 0}, 15, 8, false, 0), x, 35, 65},
        {"bezier", A::actionBezierTo({1, {0, 0}, {0, 0}, {0, 80}, {0, 80}}), y, 60, 0},
        {"rotateTo, the short way", rotateTo(1, 350),
         [](Node& n) { return std::remainder(n.rotate(), 360); }, -5, -10},
        {"scaleBy", scaleBy(1, 1, 3), [](Node& n) { return n.scaleY(); }, 2, 3},
        {"skewTo", skewTo(1, 10, 0), [](Node& n) { return n.skew().x; }, 5, 10},
        {"fadeOut", fadeOut(1), [](Node& n) { return n.opacity(); }, 127.5, 0},
        {"tintTo", tintTo(1, {55, 0, 0}), [](Node& n) { return n.color().r; }, 155, 55},
        {"ease in", easing(Ease::In, moveBy(1, {80, 0}), 3), x, 20, 90},
        {"overshoot round a union",
         easing(Ease::BackOut, together({moveBy(1, {100, 0}), fadeOut(1)})), x, 118.76975, 110},
        {"reversed line", reverse(A::line({moveBy(0.5, {4, 0}), moveBy(0.5, {2, 0})})), x, 8, 4},
        {"counted cycle", A::cycle({moveBy(0.25, {5, 0})}, 4), x, 20, 30},
    };
    for (const Case& c : cases) {
        Node& mover = make<Node>().to(stage.root()).p(10, 0);
        const ActionHandle handle = mover.runAction(c.step);
        run(30);
        EXPECT_NEAR(c.read(mover), c.half, 1e-6) << c.name;
        run(30);
        EXPECT_NEAR(c.read(mover), c.end, 1e-9) << c.name;
        EXPECT_FALSE(handle.running()) << c.name;
    }
}

TEST_F(Actions, MovesAndTurnsAddUpWithEachOtherAndWithDirectWrites) {
    node.line({moveTo(1, {100, 0})});
    node.line({together({moveBy(0.5, {0, 30}), rotateBy(1, 40)})});
    node.line({rotateBy(0.5, 5)});
    run(20);
    // A write in the middle of moveTo must survive: the action adds its share at each step instead
    // of setting a place, so 100 becomes 107.
    node.px(node.px() + 7);
    run(40);
    EXPECT_NEAR(node.px(), 107, 1e-9);
    EXPECT_NEAR(node.py(), 30, 1e-9);
    EXPECT_NEAR(node.rotate(), 45, 1e-9);
}

TEST_F(Actions, CyclesKeepTimeForAnHour) {
    int frames = 0, instants = 0, laps = 0;
    node.cycle({delay(kStepSeconds), fn([&] { ++frames; })});
    node.cycle({fn([&] { ++instants; })});
    node.cycle({delay(0.07), fn([&] { ++laps; })});
    run(210'000);
    EXPECT_EQ(frames, 210'000);
    EXPECT_EQ(instants, 210'000);
    EXPECT_EQ(laps, 50'000);
}

TEST_F(Actions, AnActionThatStartsItselfAgainWaitsForTheNextStep) {
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        node.plan(again, 0);
    };
    node.plan(again, 0);
    run(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(Actions, FramesPlayForwardsAndBackwards) {
    struct Screen : Node {
        void display(std::string_view path) override { shown.emplace_back(path); }
        std::vector<std::string> shown;
    };
    auto& screen = make<Screen>();
    const Step frames = imageRange("a/1000", 9, 2, 0.05);
    screen.to(node).line({frames, reverse(frames)});
    run(20);
    EXPECT_THAT(screen.shown,
                ElementsAre("a/10009.png", "a/100010.png", "a/100010.png", "a/10009.png"));
}

TEST_F(Actions, FrameCallbacksRunAfterActionsByPriority) {
    std::string order;
    node.onUpdate([&](double) { order += "old"; });
    node.onUpdate(
        [&](double) {
            order += "c";
            node.stopUpdate();
        },
        5);
    make<Node>().to(node).onUpdate([&](double) { order += "b"; }, 0);
    node.stopAllActions().plan([&] { order += "a"; }, 0);
    run(2);
    // The first step gives a from the plan, b at priority 0 and c at 5. In the second the plan is
    // done and c has ended its own updates, so only b is left.
    EXPECT_EQ(order, "abcb");
}

TEST_F(Actions, ANodeMayRemoveItselfAndReferencesTurnEmpty) {
    const Ref<Node> parent = node;
    const Ref<Node> child = make<Node>().to(node);
    bool later = false;
    const ActionHandle handle =
        child->line({fn([parent] { parent->remove(); }), fn([&] { later = true; })});
    // By the time this runs the child is gone, so its use of the reference raises the one error
    // counted below.
    make<Node>().to(stage.root()).plan([child] { child->hide(); }, 0.1);
    run(10);
    EXPECT_FALSE(parent || child || later || handle.running());
    handle.stop();
    EXPECT_EQ(errors, 1) << "the use of the empty reference";
    EXPECT_EQ(stage.nodeCount(), 1U);
}

TEST_F(Actions, AnErrorEndsOnlyItsOwnAction) {
    node.cycle({fn([] { throw Error("broken"); })});
    // An int is thrown to show that the sink also gets what is no std::exception. Two errors after
    // ten steps mean that each thrower ran once.
    node.onUpdate([](double) { throw 7; });
    node.line({moveBy(0.1, {6, 0})});
    run(10);
    EXPECT_EQ(errors, 2);
    EXPECT_DOUBLE_EQ(node.px(), 6);
}

TEST_F(Actions, ANodeKeepsItsPlaceAndItsActionUnderAnotherParent) {
    Node& turned = make<Node>().to(stage.root()).p(100, 0).rotate(90).scale(2);
    node.p(100, -20).line({fn([&] { node.changeParent(turned); }), fadeOut(0.1)});
    run(10);
    // The node lies (0, -20) from its new parent. Undoing the clockwise turn of 90 gives (20, 0),
    // and undoing the scale of 2 gives (10, 0).
    EXPECT_NEAR(node.px(), 10, 1e-9);
    EXPECT_NEAR(node.py(), 0, 1e-9);
    EXPECT_EQ(node.opacity(), 0);
    // node is now a child of turned, so this would close a loop in the tree.
    EXPECT_THROW(turned.to(node), Error);
}

}  // namespace
}  // namespace daytrip
