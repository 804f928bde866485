// Things of one kind that play leaves on one spot of a place, as a heap or spread out beside it:
// one more landing there, and entering the place, cost about what they cost beside a few.

#include "host/world/Hiding.h"
#include "support/AddressSanitizer.h"
#include "support/PlayTest.h"
#include "support/ProcessorTime.h"

namespace daytrip {
namespace {

/// Where play leaves things of one kind on a spot of the floor.
struct Pile {
    const char* place;
    const char* thing;
    /// How many a heap on the spot holds.
    int heap;
    /// How many pictures, by tag, things of the kind come in; none where they have only one.
    int tags;
    /// Lets the first land on the spot, where `landOne` does not already.
    void (*start)(Driver& game);
    /// Lets one more land on the spot, as play does.
    void (*landOne)(Driver& game);
};

Item& only(Driver& game, std::string_view type) {
    return *game.items(type).at(0);
}

const Pile kPiles[] = {
    // Each change in the fitting room drops the old outfit by it.
    {"parkwater", "D_clothes", 80, 37,
     [](Driver& game) {
         game.drop(game.role("child"), only(game, "S_fittingroom"), {150, 60});
         game.wait(7);
     },
     [](Driver& game) {
         game.tap(only(game, "S_fittingroom"), Point{30, 280});
     }},
    // A tissue pulled from the box is let go by the counter.
    {"parkadven", "D_paper", 60, 0, nullptr,
     [](Driver& game) {
         game.drop(*only(game, "S_tissue_box").heldItems().at(0), MivoTool::rootNode(), {420, 140});
     }},
};

class PiledUp : public PlayTest, public ::testing::WithParamInterface<Pile> {
protected:
    PiledUp() : PlayTest(GetParam().place) {}

    /// The things of the kind that lie on the floor, where they land.
    std::vector<Movable*> lying() const {
        std::vector<Movable*> found;
        for (Item* thing : game.items(GetParam().thing)) {
            auto* movable = thing->as<Movable>();
            if (movable && movable->isVisible() &&
                movable->getParent() == &MivoTool::mainLayer().getFloorNode(movable)) {
                found.push_back(movable);
            }
        }
        return found;
    }

    void start() {
        const Pile& pile = GetParam();
        (pile.start ? pile.start : pile.landOne)(game);
        game.wait(kLandingSeconds);
    }

    /// Lets one more land `rounds` times, and answers the processor seconds of that and of the
    /// worst step of its fall, the quickest of them. Each shows as it lies, in front of those on
    /// the spot where it fell if not beside them.
    double landing(int rounds) {
        double quickest = 1;
        for (int round = 0; round < rounds; ++round) {
            const std::vector<Movable*> before = lying();
            const double let = processorSecondsOf([this] { GetParam().landOne(game); });
            quickest = std::min(quickest, let + worstStepSeconds(kLandingSeconds));
            for (Movable* thing : lying()) {
                if (!std::ranges::count(before, thing)) {
                    EXPECT_LT(shareHidden(*thing), kMostlyHidden) << "beside " << before.size();
                }
            }
        }
        return quickest;
    }

    /// The processor seconds of entering the place again, the quickest of two; then its cover is
    /// let go.
    double entering() {
        double quickest = 1;
        for (int round = 0; round < 2; ++round) {
            game.leave();
            quickest =
                std::min(quickest, processorSecondsOf([this] { game.enter(GetParam().place); }));
            game.wait(1);
        }
        return quickest;
    }

    /// More than any fall, and the judging after it, takes.
    static constexpr double kLandingSeconds = 3;
};

// One more let go onto a heap, and entering the place with the heap, cost a few times what they
// cost beside the first few, as the judging looks at the heap's things near the landing and no
// further: a landing under 1 ms, and 0.4 ms beside a few (40 to 55 ms and 8 ms under the
// sanitizers), and entering 14 to 25 ms either way (70 to 120 ms).
TEST_P(PiledUp, OnAHeapOneMoreLandsAndThePlaceIsEnteredQuickly) {
    const int heap = GetParam().heap;
    start();
    ASSERT_EQ(lying().size(), 1U);
    const double fewLanding = landing(3);
    const double fewEntering = entering();
    const Movable& first = *lying().front();
    for (int count = 0; count < heap; ++count) {
        Params params{{"status", 2}};
        if (GetParam().tags) {
            params.set("tag", count % GetParam().tags + 1);
        }
        Movable& copy = game.add(GetParam().thing, params);
        copy.changeParent(*first.getParent()).p(first.point()).z(first.z());
        copy.updateNodeData();
    }
    const double manyLanding = landing(3);
    const double manyEntering = entering();
    EXPECT_EQ(lying().size(), heap + 7U);
    expectLittleMore("a landing", fewLanding, manyLanding, 8, allowing(0.001, 0.01));
    expectLittleMore("entering", fewEntering, manyEntering, 1.5, allowing(0.005, 0.02));
}

// Before they make a heap, the first few dozen spread out beside the spot, where every spot near
// hides one or is hidden. One more landing beside forty costs a few times what it costs beside a
// few, as its judging measures those near it: 1 to 2.2 ms, and 0.4 ms beside a few (40 to 55 ms
// and 5 to 8 ms under the sanitizers, which slow the measuring more than the rest).
TEST_P(PiledUp, BesideThoseThatStillSpreadOutOneMoreLandsQuickly) {
    constexpr int kSpread = 40;
    start();
    const double few = landing(3);
    for (int count = 4; count < kSpread; ++count) {
        GetParam().landOne(game);
        game.wait(kLandingSeconds);
    }
    const double many = landing(3);
    EXPECT_EQ(lying().size(), kSpread + 3U);
    expectLittleMore("a landing", few, many, 8, allowing(0.001, 0.03));
}

INSTANTIATE_TEST_SUITE_P(, PiledUp, ::testing::ValuesIn(kPiles),
                         [](const auto& info) { return std::string(info.param.place); });

}  // namespace
}  // namespace daytrip
