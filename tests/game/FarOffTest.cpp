#include "game/Census.h"
#include "support/AddressSanitizer.h"
#include "support/PlayTest.h"
#include "support/ProcessorTime.h"

namespace daytrip {
namespace {

/// Where a thing lies on its floor, and how deep it is drawn.
using Lying = std::pair<Point, double>;

/// Tissues pulled from the box one after another and let go by the adventure park's counter, with
/// thousands more lying on the same floor more than a screen away.
class ByTheCounter : public PlayTest {
protected:
    ByTheCounter() : PlayTest("parkadven") {}

    static constexpr int kLetGo = 25;

    struct Drops {
        double worstStep = 0;      ///< The slowest release or step of play after one.
        std::vector<Lying> lying;  ///< Where the tissues let go came to rest, in order.
    };

    /// Clears the floor of tissues, lays `far` of them at the depth `depth` from one and a half
    /// screens away to the floor's end, and lets go of the tissues by the counter.
    Drops letGoAmong(int far, double depth) {
        Node& floor = MivoTool::mainLayer().getFloorNode(box().heldItems().at(0));
        for (Item* tissue : game.items("D_paper")) {
            if (tissue->getParent() == &floor) {
                MivoTool::removeData(*tissue->as<Movable>());
                Ref<Item>(*tissue).remove();
            }
        }
        for (int count = 0; count < far; ++count) {
            Movable& tissue = MivoTool::loadDynamic("D_paper", {{"status", 2}}, floor);
            tissue.p({2'400 + count % 80 * 55, 60 + count / 80 % 20 * 12}).z(depth);
            tissue.updateNodeData();
        }
        // What the save writes of them is written before the first drop.
        game.wait(2);
        Drops drops;
        std::vector<Ref<Movable>> letGo;
        for (int drop = 0; drop < kLetGo; ++drop) {
            Movable& tissue = *box().heldItems().at(0);
            letGo.emplace_back(tissue);
            const double release = processorSecondsOf([&] {
                game.drop(tissue, MivoTool::rootNode(), {420, 140});
            });
            drops.worstStep = std::max({drops.worstStep, release, worstStepSeconds(1.5)});
        }
        for (const Ref<Movable>& tissue : letGo) {
            drops.lying.emplace_back(tissue->point(), tissue->z());
        }
        return drops;
    }

private:
    Item& box() { return item("S_tissue_box"); }
};

// What lies a screen and more away, drawn behind the tissues or in front of them, changes neither
// what a landing by the counter costs nor where the tissues come to rest.
TEST_F(ByTheCounter, ThousandsOfTissuesFarOffChangeNeitherTheCostNorTheLanding) {
    constexpr int kFarOff = 8'000;
    const Drops alone = letGoAmong(0, 0);
    for (const auto& [depth, drawn] : {std::pair{-5'000.0, "behind"}, {0.0, "in front"}}) {
        SCOPED_TRACE(fmt::format("drawn {}", drawn));
        const Drops among = letGoAmong(kFarOff, depth);
        // Alone, the worst step is about 1.4 ms, and among those far off 1.6 to 2.2 ms on a quiet
        // machine: the judging of the last landing, with the same looks, each a little dearer
        // among so many nodes; under load, 1.6 against 3.8 ms. Before the judging looked only
        // near, it was 52 ms drawn behind and 99 ms in front, where they used up the judging's
        // looks and the tissues all came to rest on one spot, one over the other.
        expectLittleMore("the worst step", alone.worstStep, among.worstStep, 2,
                         allowing(0.001, 0.01));
        EXPECT_EQ(among.lying, alone.lying);
    }
}

// Tissues let go one after another on one spot by the counter spread out where each shows, and
// the judging of each landing stays well within its bound.
TEST_F(ByTheCounter, TwentyFiveLetGoOnOneSpotEachShow) {
    letGoAmong(0, 0);
    game.wait(2);
    int covered = 0;
    for (Item* tissue : game.items("D_paper")) {
        auto* lying = tissue->as<Movable>();
        if (lying && lying->getParent() == &MivoTool::rootNode() &&
            shareCovered(game, *lying).value_or(1) >= kMostlyCovered) {
            ++covered;
        }
    }
    EXPECT_EQ(covered, 0);
    // The bound is a safety net: a heap of 25 by the counter comes nowhere near it.
    EXPECT_LT(MivoTool::rules().mostMeasured, WorldRules::kMostMeasures / 2);
}

/// Cups left in a heap on one spot of the floor by the desk.
struct DeskHeap {
    std::string_view place;
    /// Where the first cup is let go, in the desk's space.
    Point byTheDesk;
};

class BesideAHeap : public PlayTest, public ::testing::WithParamInterface<DeskHeap> {
protected:
    BesideAHeap() : PlayTest(std::string(GetParam().place)) {}
};

// Entering a place brings back every cup of a heap there, and takes longer the more of them there
// are, but no more than in proportion; and the steps after a cup let go onto the heap, where its
// landing is judged, cost the same on a heap of 800 or of 6,400.
TEST_P(BesideAHeap, EnteringGrowsInProportionToTheHeapAndALandingOnItDoesNot) {
    constexpr int kFew = 800;
    constexpr int kMany = 8 * kFew;
    Item& desk = item("S_desk");
    game.look(desk);
    Movable& first = game.add("D_cup", {{"tag", 3}});
    game.drop(first, desk, GetParam().byTheDesk);
    game.wait(2);
    ASSERT_EQ(first.getParent(), &MivoTool::mainLayer().getFloorNode(&first));
    const std::int64_t id = first._myInfo->id;
    int cups = 1;
    const auto enteringWith = [&](int heap) {
        const Movable& under = *byRecord(id);
        for (; cups < heap; ++cups) {
            Movable& cup =
                MivoTool::loadDynamic("D_cup", {{"tag", 3}, {"status", 2}}, *under.getParent());
            cup.p(under.point()).z(under.z());
            cup.updateNodeData();
        }
        game.wait(2);
        double quickest = 1e9;
        for (int round = 0; round < 2; ++round) {
            game.leave();
            quickest =
                std::min(quickest, processorSecondsOf([&] { game.enter(GetParam().place); }));
        }
        return quickest;
    };
    // The release, and the worst step after it, of three cups let go onto the heap one after
    // another.
    const auto landingOnIt = [&] {
        const Movable& under = *byRecord(id);
        double worst = 0;
        for (int cup = 0; cup < 3; ++cup) {
            Movable& more = game.add("D_cup", {{"tag", 4}});
            worst = std::max(worst, processorSecondsOf([&] {
                                 game.drop(more, *under.getParent(), under.point());
                             }));
            worst = std::max(worst, worstStepSeconds(2));
        }
        return worst;
    };
    const double few = enteringWith(kFew);
    const double fewLanding = landingOnIt();
    const double many = enteringWith(kMany);
    const double manyLanding = landingOnIt();
    expectLittleMore("entering", few, many, 8 * 1.5, 0);
    // They took 10 to 12 ms on 6,400 against 1 ms on 800, as what the touches rank under it, and
    // the frontmost beside it, were found among all of them; and the release 4.3 to 4.9 ms
    // against 0.75 ms, as it was offered to every cup under it. Now 0.7 to 1.4 ms on both, and up
    // to 1.2 against 3.5 ms on a loaded machine.
    expectLittleMore("the release and the steps after it", fewLanding, manyLanding, 2,
                     allowing(0.002, 0.01));
    const auto onTheFloor = std::ranges::count_if(game.items("D_cup"), [](Item* cup) {
        return cup->getParent() == &MivoTool::mainLayer().getFloorNode(cup->as<Movable>());
    });
    EXPECT_GE(onTheFloor, kMany);
}

INSTANTIATE_TEST_SUITE_P(, BesideAHeap,
                         ::testing::Values(DeskHeap{"skiresort", {180, -30}},
                                           DeskHeap{"seaside", {100, -60}}),
                         [](const auto& info) { return std::string(info.param.place); });

}  // namespace
}  // namespace daytrip
