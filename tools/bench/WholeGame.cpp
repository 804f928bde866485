#include "bench/WholeGame.h"

#include <fmt/format.h>

#include <algorithm>

#include "bench/Gauges.h"
#include "bench/ScratchGame.h"
#include "host/store/Store.h"
#include "packs/AllPacks.h"

namespace daytrip::bench {
namespace {

/// Caches are full once every scene has been seen this many times.
constexpr int kWarmUpRounds = 3;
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

    double before = 0;
    for (int round = 0; round < kWarmUpRounds; ++round) {
        before = std::max(before, visitAll(driver).second);
    }
    double after = before;
    int changes = 0;
    while (changes < placeChanges) {
        const auto [scenes, memory] = visitAll(driver);
        changes += scenes;
        after = memory;
    }

    driver.enter(allPacks().front()->place);
    const int saves = driver.host().store().transactions();
    driver.monkey(kPlaySeconds);
    return fmt::format(
        "start to picker: {:.0f} ms\nmemory over {} place changes: {:.0f} MB to {:.0f} MB "
        "({:+.1f}%)\nsave transactions in random play: {:.2f} a second",
        toPicker, changes, before, after, (after / before - 1) * 100,
        (driver.host().store().transactions() - saves) / kPlaySeconds);
}

}  // namespace daytrip::bench
