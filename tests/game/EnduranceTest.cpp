// Random play in every scene. DAYTRIP_SOAK makes it longer and DAYTRIP_SEED makes it different.

#include <fmt/format.h>

#include <cstring>

#include "drive/Commands.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "game/Census.h"
#include "game/LandingWatch.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/store/Store.h"
#include "host/world/TouchRouter.h"
#include "support/PlayTest.h"

namespace daytrip {

void PrintTo(const Stop& stop, std::ostream* out) {
    *out << stop.place << stop.floor;
}

namespace {

using ::testing::IsEmpty;

constexpr double kMonkeySeconds = 90;
/// Long enough for any fall, slide or journey to end.
constexpr double kSettleSeconds = 8;
constexpr int kMostGameRounds = 40;
/// A point of the screen near no button, lens or piece of a game.
constexpr Point kBesideEverything{640, 20};

class EveryScene : public PlayTest, public ::testing::WithParamInterface<Stop> {
protected:
    EveryScene()
        : PlayTest(GetParam().place, {.nowIndex = GetParam().floor},
                   {.seed = static_cast<std::uint64_t>(soakSeed())}) {}

    void enterAnywhere() {
        game.enter(GetParam().place,
                   {.nowBgPoint = {-random.real(0, 6500), 0}, .nowIndex = GetParam().floor});
    }

    /// A game with a clock covers the world until its time is up; a view such as the telescope's
    /// covers it until a finger taps beside it, as the child would.
    void settle() {
        game.wait(kSettleSeconds);
        for (int round = 0; round < kMostGameRounds && !MivoTool::rootNode().isShown(); ++round) {
            game.down(kBesideEverything);
            game.up(kBesideEverything);
            game.wait(kSettleSeconds);
        }
    }

    /// Nothing that is shown stays locked against the finger once all has come to rest.
    std::vector<std::string> stuckOnTheFloor() const {
        std::vector<std::string> stuck;
        for (Node* node : game.nodes()) {
            auto* movable = node->as<Movable>();
            const bool loose =
                movable && (!movable->owner() || movable->owner()->isCategory("floor"));
            if (loose && game.host().store().has(*movable->_myInfo) &&
                !movable->_myInfo->params["ignoreTouch"].flag() && movable->actionCount() == 0 &&
                (movable->_ignoreTouch || !movable->isShown() ||
                 !movable->isInside(MivoTool::rootNode()))) {
                stuck.push_back(movable->_myInfo->node + movable->_myInfo->params.dump());
            }
        }
        return stuck;
    }

    /// Restarts, and checks that the save holds every record as the run kept it to its end.
    void restartKeepingRecords() {
        const std::vector<SharedRecord> kept = game.host().store().records();
        restartAtPicker();
        EXPECT_THAT(unsavedRecords(kept, game.host().store()), IsEmpty());
        reenter();
    }

    Random random{static_cast<std::uint64_t>(soakSeed()) + 100};
};

TEST_P(EveryScene, OutlastsRandomPlayWithSceneChangesAndRestarts) {
    const LandingWatch landings(game);
    std::set<std::int64_t> roles = savedRoles(game.host().store());
    EXPECT_FALSE(roles.empty());
    for (double left = kMonkeySeconds * soakFactor(); left > 0 && !HasFailure();) {
        const double seconds = random.real(1, 40);
        left -= seconds;
        game.monkey(seconds);
        EXPECT_THAT(unmarkedRecords(), IsEmpty());
        const int ending = random.integer(1, 4);
        if (ending == 1) {
            settle();
            EXPECT_THAT(stuckOnTheFloor(), IsEmpty());
            EXPECT_THAT(faultsOfPlace(game), IsEmpty());
        } else if (ending == 2) {
            restartKeepingRecords();
        }
        enterAnywhere();
        EXPECT_THAT(faultsOfPlace(game), IsEmpty());
        const std::set<std::int64_t> now = savedRoles(game.host().store());
        EXPECT_TRUE(std::ranges::includes(now, roles)) << "a role has been lost";
        roles = now;
    }
    // After a restart the ship lies at its quay again.
    restartKeepingRecords();
    EXPECT_THAT(beyondTheFinger(game), IsEmpty());
    EXPECT_THAT(landings.hidden(), IsEmpty());
}

TEST_P(EveryScene, GainsAndLosesNothingByBeingVisited) {
    const auto looseItems = [this] {
        std::map<std::string, int> counts;
        for (const auto& record : game.host().store().records()) {
            if (!record->node.starts_with("S_")) {
                ++counts[record->node];
            }
        }
        return counts;
    };
    game.wait(kSettleSeconds);
    const std::map<std::string, int> first = looseItems();
    for (int visit = 0; visit < 3; ++visit) {
        visit == 1 ? restart() : reenter();
        game.wait(kSettleSeconds);
    }
    EXPECT_EQ(looseItems(), first);
}

TEST_P(EveryScene, PlaysTheSameFromTheSameSeed) {
    const auto play = [](Driver& driver) {
        driver.enter(GetParam().place, {.nowBgPoint = {-1500, 0}, .nowIndex = GetParam().floor});
        driver.monkey(15);
        return runCommand(driver, "tree");
    };
    std::vector<Value> trees;
    for (const int seed : {5, 5, 6}) {
        const ScratchFolder folder;
        game.restart({.store = folder.path(), .seed = static_cast<std::uint64_t>(seed)});
        trees.push_back(play(game));
        game.restart({.store = saves.path()});
    }
    EXPECT_TRUE(trees[0] == trees[1]);
    EXPECT_FALSE(trees[0] == trees[2]);
}

/// Where two frames first differ, or nothing when they are the same.
std::string firstDifference(const DrawList& one, const DrawList& other) {
    const auto sameQuads = [](std::span<const DrawList::Quad> a,
                              std::span<const DrawList::Quad> b) {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
    };
    if (one.batches().size() != other.batches().size()) {
        return fmt::format("{} calls, not {}", one.batches().size(), other.batches().size());
    }
    for (std::size_t i = 0; i < one.batches().size(); ++i) {
        const DrawList::Batch& a = one.batches()[i];
        const DrawList::Batch& b = other.batches()[i];
        if (a.texture != b.texture || a.blended != b.blended || a.exact != b.exact ||
            a.tinted != b.tinted || a.shading != b.shading || !(a.stencil == b.stencil) ||
            a.mask != b.mask ||
            !sameQuads(one.quads().subspan(std::size_t(a.firstQuad), std::size_t(a.quadCount)),
                       other.quads().subspan(std::size_t(b.firstQuad), std::size_t(b.quadCount)))) {
            return fmt::format("call {} of {}", i, one.batches().size());
        }
    }
    if (one.masks().size() != other.masks().size()) {
        return "the masks";
    }
    return {};
}

TEST_P(EveryScene, DrawsTheSameWhenPassingOverWhatLayOffTheScreen) {
    DrawList passing(Atlas::kPageWidth, true);
    DrawList walkingAll(Atlas::kPageWidth, true);
    walkingAll.setCulling(false);
    int steps = 0;
    // However the test ends, the checks stop with the lists they use.
    struct StopChecking {
        Driver& driver;
        ~StopChecking() { driver.afterEachStep({}); }
    } stopChecking{game};
    game.afterEachStep([&] {
        if (++steps % 3 != 0 || HasFailure()) {
            return;
        }
        Node& root = game.host().stage().root();
        for (DrawList* list : {&passing, &walkingAll}) {
            list->begin(V::fullSize());
            root.visit(*list, {}, 1);
        }
        EXPECT_EQ(firstDifference(passing, walkingAll), "") << "after " << steps << " steps";
    });
    for (double left = kMonkeySeconds * soakFactor() / 2; left > 0 && !HasFailure();) {
        const double seconds = random.real(1, 20);
        left -= seconds;
        game.monkey(seconds);
        enterAnywhere();
    }
}

TEST_P(EveryScene, DrawsWithinItsBudgetOnEveryScreenByDayAndNight) {
    for (const Size screen : {Size{1280, 720}, Size{1024, 768}, Size{1600, 720}}) {
        game.host().resizeWindow(screen);
        storeDayOrNight(screen.width == 1280 ? 1 : 0);
        reenter();
        WorldRoot& root = MivoTool::rootNode();
        for (double x = 0; x > root.minX - V::w(); x -= V::w()) {
            root.scrollTo(x);
            game.wait(0.1);
            game.draw();
            EXPECT_LE(game.drawStats().drawCalls, 80) << "at " << x;
            EXPECT_LE(game.drawStats().screensFilled, 6) << "at " << x;
        }
    }
}

// A finger is offered first to what the walk front to back finds first, without asking all that
// lies under it; that is the node that all of them, ranked, would tell. So it is with a finger
// already on something, whose shut door keeps the others from what lies behind it, and after random
// play, all over the world.
TEST_P(EveryScene, TheFirstOfferedAFingerIsWhatAllUnderItRankedWouldTell) {
    settle();
    game.monkey(20);
    settle();
    const TouchRouter& touches = game.host().touches();
    constexpr double kApart = 24;
    WorldRoot& root = MivoTool::rootNode();
    int known = 0;
    int compared = 0;
    for (double x = 0; x > root.minX - V::w(); x -= V::w()) {
        root.scrollTo(x);
        game.wait(0.1);
        for (const bool holding : {false, true}) {
            const Point held{V::w_2(), V::h_2()};
            if (holding) {
                game.down(held);
            }
            for (double across = kApart / 2; across < V::w(); across += kApart) {
                for (double up = kApart / 2; up < V::h(); up += kApart) {
                    const Point at{across, up};
                    const std::vector<Node*> all = touches.candidatesAt(at);
                    Node* first = touches.firstCandidateAt(at);
                    ++compared;
                    if (first) {
                        ++known;
                        ASSERT_FALSE(all.empty()) << at.x << ", " << at.y;
                        EXPECT_EQ(first, all.front()) << at.x << ", " << at.y;
                    }
                }
            }
            if (holding) {
                game.up(held);
                game.wait(kSettleSeconds);
            }
        }
    }
    // A good part of the screen holds what does something with a touch.
    EXPECT_GT(known, compared / 20);
}

INSTANTIATE_TEST_SUITE_P(, EveryScene, ::testing::ValuesIn(allStops()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace daytrip
