#include "bench/WholeGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "bench/Gauges.h"
#include "bench/ScratchGame.h"
#include "host/store/Store.h"
#include "packs/AllPacks.h"

namespace daytrip::bench {
namespace {

/// Caches are full once every scene has been seen this many times.
constexpr int kWarmUpRounds = 3;
/// The memory of single rounds differs by a few percent: growth shows between the medians of the
/// first and the last rounds.
constexpr std::size_t kRoundsCompared = 5;
constexpr double kPlaySeconds = 60;

/// Shows every scene once, and answers how many there are and the most memory that one took.
std::pair<int, double> visitAll(Driver& driver) {
    std::pair<int, double> round;
    for (const Pack* pack : allPacks()) {
        for (int floor = 1; floor <= pack->floors; ++floor) {
            driver.enter(pack->place, {.nowIndex = floor});
            driver.wait(0.1, true);
            round = {round.first + 1, std::max(round.second, residentMegabytes())};
        }
    }
    return round;
}

}  // namespace

std::string measureWholeGame(int placeChanges) {
    std::optional<ScratchGame> game;
    const double toPicker =
        millisecondsOf([&game] { game.emplace().driver.wait(kStepSeconds, true); });
    Driver& driver = game->driver;

    for (int round = 0; round < kWarmUpRounds; ++round) {
        visitAll(driver);
    }
    std::vector<double> rounds;
    int changes = 0;
    while (changes < placeChanges || rounds.size() < 2 * kRoundsCompared) {
        const auto [scenes, memory] = visitAll(driver);
        changes += scenes;
        rounds.push_back(memory);
    }
    const auto medianOf = [](std::vector<double> some) {
        std::ranges::nth_element(some, some.begin() + std::ssize(some) / 2);
        return some[some.size() / 2];
    };
    const double before = medianOf({rounds.begin(), rounds.begin() + kRoundsCompared});
    const double after = medianOf({rounds.end() - kRoundsCompared, rounds.end()});

    driver.enter(allPacks().front()->place);
    const int saves = driver.host().store().transactions();
    driver.monkey(kPlaySeconds);
    return fmt::format(
        "start to picker: {:.0f} ms\nmemory over {} place changes, median of the first and of the "
        "last {} rounds through all scenes: {:.0f} MB to {:.0f} MB ({:+.1f}%)\nsave transactions "
        "in random play: {:.2f} a second",
        toPicker, changes, kRoundsCompared, before, after, (after / before - 1) * 100,
        (driver.host().store().transactions() - saves) / kPlaySeconds);
}

}  // namespace daytrip::bench
