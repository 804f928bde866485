#include <set>

#include <sqlite3.h>

#include "host/world/TouchRouter.h"
#include "packs/market_liner/ItemsTest.h"
#include "packs/market_liner/node/bar/S_chair.h"
#include "packs/market_liner/node/bar/S_ice_machine.h"
#include "support/AddressSanitizer.h"
#include "support/ProcessorTime.h"

namespace daytrip::liner {
namespace {

class Bar : public ItemsTest<1> {
protected:
    /// Comes back to the liner's first floor with a tap's cubes and `more` in the tray, and looks
    /// at the machine.
    S_ice_machine& lookAtTrayOf(std::size_t more);
};

void execute(const ScratchFolder& folder, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

/// Puts more cubes in the tray, as tapping would leave them: copies of a cube, each put down later
/// and elsewhere. The game must be out of the liner.
void addCubes(const ScratchFolder& saves, std::size_t more) {
    execute(saves, fmt::format(R"(
        WITH RECURSIVE more(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM more WHERE n < {}),
             last AS (SELECT max(id) AS id, max(sequence) AS sequence FROM records),
             cube AS (SELECT * FROM records WHERE node = 'D_ice_block' LIMIT 1)
        INSERT INTO records SELECT last.id + n, scene, floor, node, origin, holder,
               last.sequence + n, json_set(params, '$.position',
                                           json_array(40 + n % 61, 25 + n % 16), '$.z',
                                           775 - n % 16)
        FROM more, last, cube)",
                               more));
}

/// Comes back to the liner's first floor with more cubes in the tray, as play would leave them.
void enterAmongMoreCubes(Driver& game, const ScratchFolder& saves, std::size_t more) {
    game.leave();
    addCubes(saves, more);
    game.restart();
    game.enter("liner", {.nowIndex = 1});
}

/// Comes back among more cubes, and a second later looks at the machine for a second.
Item& machineAmongMoreCubes(Driver& game, const ScratchFolder& saves, std::size_t more) {
    enterAmongMoreCubes(game, saves, more);
    game.wait(1);
    Item& machine = *game.items("S_ice_machine").at(0);
    game.look(machine);
    game.wait(1);
    return machine;
}

S_ice_machine& Bar::lookAtTrayOf(std::size_t more) {
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    game.leave();
    addCubes(saves, more);
    game.restart();
    game.enter("liner", {.nowIndex = 1});
    auto& machine = static_cast<S_ice_machine&>(item("S_ice_machine"));
    game.look(machine);
    return machine;
}

/// The frame as it is when every cube of the tray is drawn: what an action holds is drawn whatever
/// lies over it, and setting a cube's rotation again tells the machine that it changed.
Bitmap everyCube(Driver& game, S_ice_machine& machine) {
    const std::vector<Movable*> cubes = machine.heldItems();
    for (Movable* cube : cubes) {
        cube->runAction(delay(60));
        cube->rotate(cube->rotate());
    }
    Bitmap all = game.frame();
    EXPECT_EQ(machine.cubesLeftOut(), 0U);
    for (Movable* cube : cubes) {
        cube->stopAllActions();
        cube->rotate(cube->rotate());
    }
    return all;
}

TEST_F(Bar, EachTapFillsWhatStandsUnderItAndStopsFiveSecondsAfterItsLastStart) {
    Item& machine = item("S_drink_machine");
    auto& shaker = item<Movable>("D_shaker");
    ASSERT_TRUE(keeps(machine, shaker, {60, 30}));
    EXPECT_THAT(shaker.point(), Near(67.8, 19, 0.01));
    EXPECT_THAT(shaker.heldItems(), IsEmpty());
    tapAndWait(item("S_drink_button", 0), 1);
    EXPECT_FALSE(shaker._myInfo->params.has("colorId"));

    Item& middle = item("S_drink_button", 1);
    EXPECT_THAT(tapAndWait(middle, 3), Contains(26102020));
    EXPECT_EQ(shaker._myInfo->params["colorId"].integer(), 21);
    tapAndWait(middle, 0.5);
    tapAndWait(middle, 4.5);
    EXPECT_TRUE(shows("water2/"));
    EXPECT_FALSE(shows("water1/"));
    EXPECT_GT(machine.actionCount(), 0) << "it shakes while any tap runs";
    game.wait(1);
    EXPECT_FALSE(shows("water2/"));
    EXPECT_EQ(machine.point(), Point(388, 43));
}

TEST_F(Bar, IceComesInOneBatchAndStaysBehindTheShutDoor) {
    Item& machine = item("S_ice_machine");
    for (int count = 0; count < 3; ++count) {
        tapAndWait(machine, 0.1, Point{42, 90});
    }
    restart();
    const std::vector<Movable*> cubes = item("S_ice_machine").heldItems();
    EXPECT_THAT(cubes, SizeIs(::testing::AllOf(::testing::Ge(8), ::testing::Le(10))));
    game.look(item("S_ice_machine"));
    for (Movable* cube : cubes) {
        EXPECT_THAT(cube->point(), Near(70, 32.5, 30));
        EXPECT_LE(cube->py(), 40);
        EXPECT_FALSE(game.grabPoint(*cube));
    }
    Movable& mug = cup(item("S_ice_machine"));
    EXPECT_FALSE(keeps(item("S_ice_machine"), mug, {65, 10}));
    EXPECT_THAT(tapAndWait(item("S_ice_machine_door"), 1), Contains(26105040));
    ASSERT_TRUE(keeps(item("S_ice_machine"), mug, {65, 10}));
    EXPECT_EQ(mug.z(), 784);
    restart();
    EXPECT_TRUE(shows("ice_machine/door/2"));
}

// Hours of tapping fill the tray with tens of thousands of cubes, which all stay. Entering grows
// with them, but in proportion, and the save of a second costs as much as the changes it writes.
TEST_F(Bar, AFullTrayOpensInProportionToItsCubesAndIsNoBurdenToTheSave) {
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    const std::size_t tapped = item("S_ice_machine").heldItems().size();
    ASSERT_GE(tapped, 8U);
    struct Cost {
        double entering = 0;
        double worstStep = 0;
    };
    std::size_t cubes = tapped;
    const auto fill = [&](std::size_t more) {
        game.leave();
        addCubes(saves, more);
        cubes += more;
        game.restart();
        Cost cost;
        const double start = processorSeconds();
        game.enter("liner", {.nowIndex = 1});
        cost.entering = processorSeconds() - start;
        game.wait(1);
        double last = processorSeconds();
        game.afterEachStep([&] {
            const double now = processorSeconds();
            cost.worstStep = std::max(cost.worstStep, now - last);
            last = now;
        });
        game.wait(3);
        game.afterEachStep({});
        EXPECT_EQ(item("S_ice_machine").heldItems().size(), cubes);
        return cost;
    };
    const Cost some = fill(2'500);
    const Cost many = fill(17'500);
    // Eight times the cubes: in proportion that is at most eight times as long, with the square of
    // them over twenty.
    EXPECT_LT(many.entering, 14 * some.entering)
        << fmt::format("entering took {:.3f} s and {:.3f} s", some.entering, many.entering);
    // A save that compared every record would take ten milliseconds a second with twenty thousand.
    EXPECT_LT(many.worstStep, 2 * some.worstStep + 0.002) << fmt::format(
        "the worst steps took {:.2f} ms and {:.2f} ms", some.worstStep * 1e3, many.worstStep * 1e3);
}

// A touch is offered to what lies near the finger, not to every cube in the tray, and a thing let
// go is offered to the items near it: beside twenty thousand cubes, a tap on the machine's top, on
// the fountain or on a mug, which is lifted and let go, costs what it costs beside a tenth of
// them, the first one after entering too. Walking every node, such a tap took about six
// milliseconds with twenty thousand, and the mug's as much again.
TEST_F(Bar, ATapBesideAFullTrayCostsWhatItCostsBesideAFewCubes) {
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    struct Cost {
        double first = 0;  ///< The first tap after entering.
        double worst = 0;  ///< Of each place tapped, the quickest of three taps; the worst of them.
    };
    const auto tapsAmong = [&](std::size_t more) {
        enterAmongMoreCubes(game, saves, more);
        game.wait(1);
        Item& machine = item("S_ice_machine");
        Item& fountain = item("S_chocolate_falls");
        Item& mug = cup(fountain);
        game.look(machine);
        const Point top = machine.convertToWorldSpace({42, 90});
        const auto tap = [&](Point at) {
            const double start = processorSeconds();
            game.down(at);
            game.up(at);
            return processorSeconds() - start;
        };
        Cost cost{.first = tap(top)};
        game.wait(1.5);
        for (Item* node : {&machine, &fountain, &mug}) {
            game.look(*node);
            const std::optional<Point> at = node == &machine ? top : game.grabPoint(*node);
            EXPECT_TRUE(at);
            double quickest = 1;
            for (int round = 0; round < 3; ++round) {
                quickest = std::min(quickest, tap(at.value_or(top)));
                // Long enough for the machine to have stopped shaking, so that it drops more.
                game.wait(2);
            }
            cost.worst = std::max(cost.worst, quickest);
        }
        EXPECT_GT(item("S_ice_machine").heldItems().size(), more);
        return cost;
    };
    const Cost few = tapsAmong(2'000);
    const Cost many = tapsAmong(18'000);
    EXPECT_LT(many.first, 2 * few.first + 0.001) << fmt::format(
        "the first taps took {:.2f} ms and {:.2f} ms", few.first * 1e3, many.first * 1e3);
    EXPECT_LT(many.worst, 2 * few.worst + 0.001)
        << fmt::format("the taps took {:.2f} ms and {:.2f} ms", few.worst * 1e3, many.worst * 1e3);
}

// A finger on the heap of a full tray, or on the shut door before it, is given to the frontmost
// without asking every cube under it: among twenty thousand it costs about what it costs among a
// tenth of them. Asking them all, it took about eight milliseconds with twenty thousand.
TEST_F(Bar, AFingerOnAFullTrayIsGivenToTheFrontmostWithoutAskingEveryCube) {
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    const auto fingerAmong = [&](std::size_t more) {
        Item& machine = machineAmongMoreCubes(game, saves, more);
        const Point tray = machine.convertToWorldSpace({70, 32});
        double quickest = 1;
        for (int round = 0; round < 3; ++round) {
            const double start = processorSeconds();
            game.down(tray);
            quickest = std::min(quickest, processorSeconds() - start);
            game.up(tray);
            game.wait(1);
        }
        return quickest;
    };
    const double few = fingerAmong(2'000);
    const double many = fingerAmong(18'000);
    // Taking the cube out of a holder of thousands still costs a little more among more of them,
    // the more so under the sanitizers (0.8 ms and 2.8 ms there).
    EXPECT_LT(many, 3 * few + 0.003)
        << fmt::format("the fingers took {:.2f} ms and {:.2f} ms", few * 1e3, many * 1e3);
}

// A cube taken from the heap of an open tray and let go over it again goes back into the tray, and
// neither the taking nor the letting go reads all the cubes: among fifty thousand each costs about
// what it costs among two thousand.
TEST_F(Bar, ACubeTakenFromAFullTrayAndPutBackLeavesTheOthersUnasked) {
    tapAndWait(item("S_ice_machine_door"), 1);
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    struct Cost {
        double taking = 1;       ///< The quickest finger down on the heap.
        double puttingBack = 1;  ///< The quickest release over it.
    };
    const auto takeAndPutBackAmong = [&](std::size_t more) {
        auto& machine = static_cast<S_ice_machine&>(machineAmongMoreCubes(game, saves, more));
        EXPECT_TRUE(machine._isOpen);
        const Point tray = machine.convertToWorldSpace({70, 32});
        const Point over = machine.convertToWorldSpace({60, 38});
        Cost cost;
        for (int round = 0; round < 10; ++round) {
            const std::size_t held = machine.heldItems().size();
            double start = processorSeconds();
            game.down(tray);
            cost.taking = std::min(cost.taking, processorSeconds() - start);
            game.move(over + Point{0, 40});
            game.move(over);
            start = processorSeconds();
            game.up(over);
            cost.puttingBack = std::min(cost.puttingBack, processorSeconds() - start);
            EXPECT_EQ(machine.heldItems().size(), held) << "the cube is back in the tray";
            game.wait(0.1);
        }
        return cost;
    };
    const Cost few = takeAndPutBackAmong(2'000);
    const Cost many = takeAndPutBackAmong(48'000);
    // What a cube put back may hide is looked for within the bound of every landing, past which a
    // measure reads no more than the point or the picture it is at; one measure walks all the
    // cubes drawn after it, 51,472 pictures and nodes in all.
    EXPECT_LE(MivoTool::rules().mostMeasured, WorldRules::kMostMeasures + 1'000);
    // Taking it out of a list of all that the holder held cost 0.15 ms among the many, 0.03 ms
    // among the few (2.7 ms and 0.3 ms under the sanitizers, which slow what is left of it, 0.3
    // ms more among the many); offering it to every cube under it cost 17 ms among the many.
    expectLittleMore("taking a cube", few.taking, many.taking, 2, allowing(0.00003, 0.0006));
    expectLittleMore("letting go", few.puttingBack, many.puttingBack, 3, 0.003);
}

// A child let go before a full tray, and the search for a mirror to wave at where it lands, pass
// over the cubes, which are neither rides nor mirrors: among twenty thousand the release and the
// landing cost what they cost among a tenth of them, and a search for fixed things over the tray
// does not read the cubes.
TEST_F(Bar, AChildLandingBeforeAFullTrayPassesOverTheCubes) {
    tapAndWait(item("S_ice_machine_door"), 1);
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    struct Cost {
        double landing = 1;    ///< The release and the worst step of the fall.
        double searching = 1;  ///< A search for the fixed things over the tray.
    };
    const auto landAmong = [&](std::size_t more) {
        Item& machine = machineAmongMoreCubes(game, saves, more);
        Role& role = roleNear(machine);
        Cost cost;
        for (int round = 0; round < 3; ++round) {
            double start = processorSeconds();
            game.drop(role, machine, {70, 20});
            const double released = processorSeconds() - start;
            cost.landing = std::min(cost.landing, released + worstStepSeconds(2));
            EXPECT_EQ(role.owner(), &item("S_liner")) << "it lands on the floor";
            start = processorSeconds();
            const std::vector<Item*> fixed =
                MivoTool::getNodesByRect(machine.getBoundingBoxWorld(), {ItemKind::StaticNode});
            cost.searching = std::min(cost.searching, processorSeconds() - start);
            EXPECT_THAT(fixed, ::testing::Contains(&machine));
        }
        return cost;
    };
    const Cost few = landAmong(2'000);
    const Cost many = landAmong(18'000);
    // What the child may hide as it lands is still looked for among the cubes, within the bound of
    // every landing's looks: 0.6 ms more among the many, and some 16 ms under the sanitizers.
    // Asking every cube, it cost 8 ms more, and 47 ms under the sanitizers.
    expectLittleMore("landing", few.landing, many.landing, 2, allowing(0.004, 0.025));
    // Reading every cube, the search took about a millisecond among the many.
    expectLittleMore("the search", few.searching, many.searching, 3, 0.00005);
    // The bound of the landing's looks is a safety net that it does not reach: it looked at
    // 22,000, most of them at the drinks and the roles by the bar.
    EXPECT_LT(MivoTool::rules().mostMeasured, WorldRules::kMostMeasures);
}

// A cube under a few dozen others no longer changes a pixel, and a frame leaves it out: drawing the
// tray with forty thousand cubes costs little more than with five thousand.
TEST_F(Bar, AFrameDrawsTheTopOfAFullTrayWhateverLiesUnderIt) {
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    struct Cost {
        int quads = 0;
        double seconds = 1;
    };
    const auto fill = [&](std::size_t more) {
        enterAmongMoreCubes(game, saves, more);
        game.look(item("S_ice_machine"));
        game.wait(1, true);
        Cost cost;
        for (int round = 0; round < 5; ++round) {
            const double start = processorSeconds();
            game.draw();
            cost.seconds = std::min(cost.seconds, processorSeconds() - start);
        }
        cost.quads = game.drawStats().quads;
        return cost;
    };
    const Cost some = fill(5'000);
    const Cost many = fill(35'000);
    // Every cube drawn would be eight times as many pictures, and frames of 20 to 30 ms rather than
    // 1 ms; under the sanitizers 80 ms, where drawing only what shows takes 8 to 16 ms.
    // The corners of the tray take the deepest: there a cube lies only under the faint corners of
    // those on its own spot.
    EXPECT_LT(many.quads, 3 * some.quads) << some.quads << " and " << many.quads << " quads";
    expectLittleMore("frames", some.seconds, many.seconds, 3, allowing(0.002, 0.02));
}

/// The tray in a window of a size, which draws the screen at its own scale or filtered, larger or
/// smaller.
class BarInAWindow : public Bar, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        game.restart({.store = saves.path(), .screen = GetParam()});
        Bar::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Scales, BarInAWindow,
                         ::testing::Values(Size{1280, 720}, Size{1920, 1080}, Size{960, 540}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

// Filtered, a window of another size samples the pictures between their pixels, and a frame still
// leaves out what lies under the top of the pile. Drawing every cube, a frame at 1.5 times the
// scale took 18 ms against 1.7 ms at 1:1; now the quickest of twenty takes 2.4 to 3.4 ms against
// 0.6 to 1.3 ms, with 2.25 times the pixels and the soft edges of the pile's top row drawn.
TEST_F(Bar, AFullTrayCostsLittleMoreInAScaledWindow) {
    tapAndWait(item("S_ice_machine"), 1.5, Point{42, 90});
    game.leave();
    addCubes(saves, 20'000);
    const auto frame = [&](Size window) {
        game.restart({.store = saves.path(), .screen = window});
        game.enter("liner", {.nowIndex = 1});
        game.look(item("S_ice_machine"));
        game.wait(1, true);
        double quickest = 1;
        for (int round = 0; round < 20; ++round) {
            const double start = processorSeconds();
            game.draw();
            quickest = std::min(quickest, processorSeconds() - start);
        }
        return quickest;
    };
    const double oneToOne = frame({1280, 720});
    const double scaled = frame({1920, 1080});
    expectLittleMore("frames", oneToOne, scaled, 3, allowing(0.002, 0.01));
}

// What the frame leaves out never shows: not as the tray lies, nor once the cubes over it are taken
// one after the other, the door open or shut, by day or by night.
TEST_P(BarInAWindow, CubesTakenFromAFullTrayShowWhatLayUnderThem) {
    S_ice_machine& machine = lookAtTrayOf(3'000);
    Host& host = game.host();
    const auto showsAll = [&](const std::string& when) {
        const Bitmap all = everyCube(game, machine);
        const Bitmap drawn = game.frame();
        EXPECT_GT(machine.cubesLeftOut(), 0U) << when;
        EXPECT_TRUE(drawn == all) << when;
    };
    game.wait(1, true);
    showsAll("as the tray lies");
    tapAndWait(item("S_ice_machine_door"), 1);
    showsAll("with the door open");
    const Point tray = machine.convertToWorldSpace({70, 40});
    std::set<Movable*> taken;
    for (int count = 0; count < 40; ++count) {
        const std::vector<Node*> under = host.touches().candidatesAt(tray);
        ASSERT_FALSE(under.empty());
        game.down(tray);
        game.move(tray + Point{0, -200});
        game.up(tray + Point{0, -200});
        game.wait(0.3, true);
        auto* cube = under.front()->as<Movable>();
        ASSERT_TRUE(cube && cube->owner() != &machine) << "a finger takes the frontmost cube";
        EXPECT_TRUE(taken.insert(cube).second);
        if (count % 8 == 7) {
            showsAll(fmt::format("after {} cubes were taken", count + 1));
        }
    }
    tapAndWait(item("S_ice_machine_door"), 1);
    mainLayer().toNight();
    game.wait(2, true);
    showsAll("by night behind the shut door");
}

// A cube under others that comes to lie elsewhere, or in front of them, shows at once.
TEST_P(BarInAWindow, ABuriedCubeThatChangesInPlaceShows) {
    S_ice_machine& machine = lookAtTrayOf(3'000);
    game.wait(1, true);
    // Each to the deepest cube there is then: raised over the pile, or moved up out of it.
    const std::vector<std::pair<std::string, std::function<void(Movable&)>>> changes{
        {"raised", [](Movable& cube) { cube.z(cube.z() + 100); }},
        {"moved",
         [](Movable& cube) {
             cube.p(cube.point() + Point{0, 150});
         }},
    };
    for (const auto& [what, change] : changes) {
        const Bitmap before = game.frame();
        ASSERT_GT(machine.cubesLeftOut(), 0U);
        const std::vector<Movable*> cubes = machine.heldItems();
        change(**std::ranges::min_element(cubes, &Node::isBehind));
        const Bitmap drawn = game.frame();
        const Bitmap whole = everyCube(game, machine);
        // The change shows, once every cube is drawn; a tray that missed it would draw as before.
        ASSERT_FALSE(whole == before) << what;
        EXPECT_TRUE(drawn == whole) << what;
    }
}

TEST_F(Bar, ACubeLiftedInMidFallStaysUnderTheFinger) {
    Item& machine = item("S_ice_machine");
    tapAndWait(item("S_ice_machine_door"), 0.5);
    tapAndWait(machine, 0.32, Point{42, 90});
    Movable& cube = *machine.heldItems().front();
    game.press(cube);
    game.move({600, 300});
    const Point held = cube.point();
    game.wait(1);
    EXPECT_TRUE(cube.isDragged());
    EXPECT_EQ(cube.point(), held);
}

TEST_F(Bar, SpoonScoopsTheFlavourOfItsTub) {
    Item& tub = item("S_ice_cream", 2);
    Movable& spoon = thing(tub, "D_spoon", 8);
    game.drop(spoon, tub, {29, -15});
    ASSERT_THAT(spoon.heldItems(), SizeIs(1));
    EXPECT_EQ(spoon.heldItems().front()->_tag, 217);
}

TEST_F(Bar, FountainWobblesOnceAndPassesDropsToItsTable) {
    Item& fountain = item("S_chocolate_falls");
    EXPECT_THAT(tapAndWait(fountain, 0.1), Contains(26101027));
    EXPECT_THAT(tapAndWait(fountain, 0.5), IsEmpty());
    Movable& mug = cup(fountain);
    game.drop(mug, fountain, {30, 40});
    EXPECT_EQ(mug.owner(), fountain.getParent());
}

TEST_F(Bar, ChairSeatsOneRoleOrHoldsOneThing) {
    S_chair& chair = MivoTool::build<S_chair>(item("S_liner"), {{"position", Point{2700, 200}}});
    Role& first = roleNear(chair);
    ASSERT_TRUE(keeps(chair, first, {50, 20}));
    EXPECT_THAT(first.point(), Near(chair.cw() / 2, 90 - Role::kSeatHeight, 0.01));
    Movable& mug = cup(chair);
    EXPECT_FALSE(keeps(chair, mug, {95, 48}));
    game.drop(first, chair, {-250, 20});
    game.wait(1);
    ASSERT_TRUE(keeps(chair, mug, {95, 100}));
    EXPECT_THAT(mug.point(), Near(98 - mug.cw() / 2, 75, 0.01));
    EXPECT_FALSE(keeps(chair, first, {50, 20}));
}

}  // namespace
}  // namespace daytrip::liner
