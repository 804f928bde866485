/*
 * Drives the real game for tests: the constructor gives the driver a scratch save folder, SetUp
 * enters the place and waits, and TearDown leaves it and then checks the run. Both restart methods
 * make the same check before the next run starts, so a fault in the old run is still reported. The
 * rest are lookups among the live nodes and in the touch-area map, and measures of processor time.
 */
#include "support/PlayTest.h"

#include <cmath>

#include "engine/files/Files.h"
#include "host/bridge/ErrorHandler.h"
#include "host/store/Store.h"
#include "support/ProcessorTime.h"

namespace daytrip {
namespace {

constexpr double kCoverSeconds = 0.6;

Driver::Options savingIn(const ScratchFolder& folder, Driver::Options options) {
    options.store = folder.path();
    return options;
}

template <class T, class Wanted>
std::vector<T*> select(const std::vector<Node*>& nodes, Wanted wanted) {
    std::vector<T*> found;
    for (Node* node : nodes) {
        // as<T>() gives null for a node of another class, so `wanted` is asked only about matches.
        if (T* match = node->as<T>(); match && wanted(*match)) {
            found.push_back(match);
        }
    }
    return found;
}

}  // namespace

// The save folder is declared before the driver, so it exists when savingIn reads its path and is
// destroyed after the driver.
PlayTest::PlayTest(std::string place, SceneParams params, Driver::Options options)
    : game(savingIn(saves, std::move(options))),
      _place(std::move(place)),
      _params(std::move(params)) {}

void PlayTest::SetUp() {
    reenter();
}

void PlayTest::TearDown() {
    game.leave();
    expectCleanRun();
}

double PlayTest::processorSecondsOf(const std::function<void()>& work) {
    const double start = processorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    work();
    return processorSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;
}

// Plays the span in whole steps, rounded to the nearest, and times each one alone. A span under
// half a step plays none and gives 0.
double PlayTest::worstStepSeconds(double seconds) {
    double worst = 0;
    for (long steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) {
        worst = std::max(worst, processorSecondsOf([this] { game.wait(kStepSeconds); }));
    }
    return worst;
}

std::vector<std::string> PlayTest::unmarkedRecords() const {
    std::vector<std::string> unmarked;
    for (const SharedRecord& record : game.host().store().unmarked()) {
        unmarked.push_back(
            fmt::format("{} {} {}", record->node, record->id, record->params.dump()));
    }
    return unmarked;
}

void PlayTest::expectCleanRun() {
    // The check puts the allowance back to 0, so a test that expects errors after a restart must
    // set it again.
    EXPECT_EQ(game.host().errorHandler().count(), std::exchange(expectedErrors, 0));
    EXPECT_THAT(game.host().files().missing(), ::testing::IsEmpty());
    EXPECT_THAT(unmarkedRecords(), ::testing::IsEmpty());
}

void PlayTest::reenter() {
    // With no place name nothing is entered, which leaves a fresh start at the picker, but the
    // wait and played() still follow.
    if (!_place.empty()) {
        game.enter(_place, _params);
    }
    game.wait(kCoverSeconds);
    game.played();
}

void PlayTest::restart() {
    restartAtPicker();
    reenter();
}

void PlayTest::restartAtPicker() {
    // This comes first because the checks read the host of the run that is about to end.
    expectCleanRun();
    game.restart();
}

Item& PlayTest::nthItem(std::string_view type, std::size_t index) const {
    const std::vector<Item*> all = game.items(type);
    if (index >= all.size()) {
        throw Error(fmt::format("there are only {} of {}", all.size(), type));
    }
    return *all[index];
}

Movable* PlayTest::byRecord(std::int64_t id) const {
    const auto found =
        select<Movable>(game.nodes(), [id](Movable& node) { return node._myInfo->id == id; });
    return found.empty() ? nullptr : found.front();
}

std::vector<Sprite*> PlayTest::sprites(std::string_view pathPart, Node* root) const {
    return select<Sprite>(root ? root->subtree() : game.nodes(), [pathPart](Sprite& sprite) {
        return sprite.imagePath().find(pathPart) != std::string::npos;
    });
}

std::vector<Particles*> PlayTest::particles(std::string_view name, Node* root) const {
    return select<Particles>(root ? root->subtree() : game.nodes(),
                             [name](Particles& effect) { return effect.effectName() == name; });
}

Point PlayTest::footIn(const Node& node, const Node& space) {
    return space.convertToNodeSpace(node.getBoundingBoxWorld().bottomCenter());
}

std::vector<int> PlayTest::touchCellsOf(const Item& node) {
    std::vector<int> cells;
    for (const auto& [number, cell] : MivoTool::mapTable()[node._myType]) {
        if (cell.contains(node.id())) {
            cells.push_back(std::stoi(number));
        }
    }
    // The map's keys are text, and sorting after the conversion puts 9 before 10, where text order
    // would put 10 first.
    std::ranges::sort(cells);
    return cells;
}

std::vector<int> PlayTest::touchCells(int first, int last) {
    std::vector<int> cells;
    for (int number = first; number <= last; ++number) {
        cells.push_back(number);
    }
    return cells;
}

void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace daytrip
