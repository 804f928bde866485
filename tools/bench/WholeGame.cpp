#include "bench/WholeGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "bench/Gauges.h"
#include "bench/ScratchGame.h"
#include "host/store/Store.h"
#include "packs/AllPacks.h"

namespace daytrip::bench {
namespace {

/// Caches are full once every scene has been seen this many times.
constexpr int kWarmUpRounds = 3;
/// The memory of single rounds differs by a few percent, so growth is the trend of them all.
constexpr std::size_t kFewestRounds = 10;

/// The straight line nearest to the rounds' memory: where it starts and where it ends.
std::pair<double, double> trendOf(const std::vector<double>& rounds) {
    const auto count = static_cast<double>(rounds.size());
    const double meanRound = (count - 1) / 2;
    const double meanMemory = std::reduce(rounds.begin(), rounds.end()) / count;
    double covariance = 0;
    double variance = 0;
    for (std::size_t round = 0; round < rounds.size(); ++round) {
        const double offset = static_cast<double>(round) - meanRound;
        covariance += offset * (rounds[round] - meanMemory);
        variance += offset * offset;
    }
    const double slope = variance > 0 ? covariance / variance : 0;
    return {meanMemory - slope * meanRound, meanMemory + slope * meanRound};
}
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
    while (changes < placeChanges || rounds.size() < kFewestRounds) {
        const auto [scenes, memory] = visitAll(driver);
        changes += scenes;
        rounds.push_back(memory);
    }
    const auto [before, after] = trendOf(rounds);

    driver.enter(allPacks().front()->place);
    const int saves = driver.host().store().transactions();
    driver.monkey(kPlaySeconds);
    return fmt::format(
        "start to picker: {:.0f} ms\nmemory over {} place changes, the trend of the most that each "
        "round through all scenes took: {:.0f} MB to {:.0f} MB ({:+.1f}%)\nsave transactions in "
        "random play: {:.2f} a second",
        toPicker, changes, before, after, (after / before - 1) * 100,
        (driver.host().store().transactions() - saves) / kPlaySeconds);
}

}  // namespace daytrip::bench
