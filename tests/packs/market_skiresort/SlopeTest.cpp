/*
 * Follows rides on the slope: roles and mounts go down the ski or the ice track, and the cable car
 * runs up and down. A ride starts when something is dropped at one of the two start points, and a
 * mount needs a rider aboard to move. watch() then advances the game step by step, checks that the
 * rider stays on screen and records how far the view moved, so the tests can judge its speed as
 * well as where it stops.
 */
#include "packs/market_skiresort/node/slope/S_cablecar.h"
#include "packs/market_skiresort/node/slope/Track.h"
#include "support/PlayTest.h"

namespace daytrip::skiresort {
namespace {

constexpr Point kSkiStart{2100, 680};
// Same x as the ski start; the height alone decides which track takes the drop.
constexpr Point kIceStart{2100, 930};

class Slope : public PlayTest {
protected:
    Slope() : PlayTest("skiresort", {.nowBgPoint = {-900, 0}}) {}

    static WorldRoot& root() { return MivoTool::rootNode(); }
    static double xOf(const Node& node) { return footIn(node, root()).x; }

    // Sets the mount down away from the tracks and seats a child on it once it has landed, so the
    // ride does not begin before the caller drops it at a start point.
    Movable& mounted(std::string_view type) {
        Movable& mount = game.add(type, {{"tag", 1}});
        game.drop(mount, root(), {1500, 740});
        game.wait(0.5);
        game.drop(game.role("child"), mount, mount.center());
        EXPECT_TRUE(mount.carriesRole());
        return mount;
    }

    /// Waits, failing if the node leaves the screen; answers the root's steps, in hundredths.
    std::set<long> watch(const Node& node, double seconds) {
        std::set<long> steps;
        for (double time = 0; time < seconds; time += kStepSeconds) {
            const double before = root().px();
            game.wait(kStepSeconds);
            // Rounded hundredths make the steps comparable as whole numbers: a move of -6.5 is
            // stored as -650, and equal steps collapse into one entry.
            steps.insert(std::lround((root().px() - before) * 100));
            if (!Rect(0, 0, V::w(), V::h()).contains(node.getBoundingBoxWorld().center())) {
                ADD_FAILURE() << "out of sight at x " << xOf(node);
                break;
            }
        }
        return steps;
    }
};

TEST_F(Slope, ASkierIsFollowedOverTheRampsToTheValley) {
    Movable& board = mounted("D_snowboard");
    game.drop(board, root(), kSkiStart);
    // The set must match exactly: the view moves at 6.5, 4.44 or 4 per step or rests, with no
    // speeds in between.
    EXPECT_EQ(watch(board, 9), (std::set<long>{-650, -444, -400, 0}));
    EXPECT_GT(xOf(board), 3790);
    EXPECT_EQ(board.rotate(), 0);
    EXPECT_FALSE(MivoTool::rules().moveNode);
}

TEST_F(Slope, ARoleSlidesDownEitherTrackAndIsFoundThereAgain) {
    for (const auto& [start, track] :
         {std::pair{kSkiStart, "S_track_ski"}, {kIceStart, "S_track_drag"}}) {
        SCOPED_TRACE(track);
        // The first ride left the view down in the valley, so it is moved before the next role is
        // dropped.
        game.look(item("D_monkey"));
        Role& role = game.role("child");
        const auto id = role._myInfo->id;
        game.drop(role, root(), start);
        watch(role, 8);
        const Point end = footIn(role, root());
        EXPECT_GT(end.x, 3790);
        restart();
        EXPECT_EQ(byRecord(id)->owner(), &item(track));
        EXPECT_THAT(footIn(*byRecord(id), root()), Near(end.x, end.y, 0.01));
    }
}

TEST_F(Slope, TheViewGathersSpeedOnTheIceAndStopsAStepPastItsMark) {
    Movable& tube = mounted("D_tyre");
    game.drop(tube, root(), kIceStart);
    const std::set<long> steps = watch(tube, 4);
    // Two neighbouring steps, 15.04 and 15.08, show the speed growing by 0.04 per step.
    EXPECT_TRUE(steps.contains(-1504) && steps.contains(-1508));
    // The mark is at -3250, and a step is about 19 long by then.
    EXPECT_NEAR(root().px(), -3279, 11);
}

TEST_F(Slope, TheViewCatchesUpWithARiderAtTheEdgeAndWaitsForOneBehind) {
    Role& role = game.role("child");
    game.drop(role, root(), kSkiStart);
    game.wait(2 * kStepSeconds);
    for (const auto& [screenX, step] : {std::pair{1270, -20}, {300, -6}}) {
        // Puts the role at the wanted place on screen: with the role at 2150 and 1270 asked for,
        // the root goes to -880. Near the right edge the next step is 20 long, further back at 300
        // just 6.
        root().scrollTo(screenX - xOf(role));
        const double before = root().px();
        game.wait(kStepSeconds);
        EXPECT_NEAR(root().px() - before, step, 1e-6);
    }
}

TEST_F(Slope, TheCableCarStaysWhenItsOnlyPassengerIsTakenOutAgain) {
    Role& role = game.role("adult");
    game.drop(role, item<S_cablecar>(), {72, 80});
    game.wait(1.5);
    // Taken out 1.5 s after boarding. The car must still be at its lower stop three seconds later.
    game.press(role);
    game.wait(3);
    EXPECT_THAT(item<S_cablecar>().point(), Near(2200.1, 403.4, 0.01));
}

TEST_F(Slope, LiftingARiderFreesTheView) {
    Role& role = game.role("child");
    game.drop(role, root(), kSkiStart);
    game.wait(1);
    game.press(role);
    const double x = root().px();
    game.wait(0.5);
    // Compared exactly: once the rider is lifted, the view may not move at all.
    EXPECT_EQ(root().px(), x);
    EXPECT_FALSE(item<S_track_ski>().descentOf(role));
}

TEST_F(Slope, AnEmptySleighWaitsForItsRiderWhoArrivesEvenAfterARestart) {
    game.drop(item("D_sleigh"), root(), kSkiStart);
    game.wait(1);
    EXPECT_NEAR(xOf(item("D_sleigh")), kSkiStart.x, 0.01);
    game.drop(game.role("child"), item("D_sleigh"), {92, 60});
    game.wait(2);
    // Interrupts the ride two seconds in. The sleigh must reach the valley afterwards with its
    // rider still aboard.
    restart();
    game.wait(7);
    EXPECT_GT(xOf(item("D_sleigh")), 3790);
    EXPECT_EQ(item("D_sleigh").heldRoles().size(), 1U);
}

TEST_F(Slope, TheCableCarTakesAPassengerUpAndATapSendsItDown) {
    Role& role = game.role("adult");
    game.drop(role, item<S_cablecar>(), {72, 80});
    ASSERT_EQ(role.owner(), &item<S_cablecar>());
    watch(item<S_cablecar>(), 9);
    EXPECT_NEAR(root().px(), -878, 8);
    restart();
    // Fetched again because the restart rebuilt the car, which must be found at the top with its
    // passenger.
    auto& car = item<S_cablecar>();
    EXPECT_NEAR(xOf(car), 1715, 0.01);
    EXPECT_EQ(car.heldRoles().size(), 1U);
    game.tap(car);
    watch(car, 7);
    // The same point where it stood in the test of the passenger taken out, so the car is back at
    // its lower stop.
    EXPECT_THAT(car.point(), Near(2200.1, 403.4, 0.01));
    EXPECT_NEAR(root().px(), -3273, 8);
}

}  // namespace
}  // namespace daytrip::skiresort
