/*
 * Gathers the scenarios into one table, reads the command line and prints a row of figures for
 * each scenario that is asked for. The entries only know how to make their scenarios, so listing
 * them all for their names starts no game. Without chosen names the whole game is measured first
 * and every row follows.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/Bench.h"
#include "bench/EngineScenario.h"
#include "bench/FarOffScenario.h"
#include "bench/FullTrayScenario.h"
#include "bench/HeapScenarios.h"
#include "bench/PlaceScenarios.h"
#include "bench/WholeGame.h"
#include "engine/base/Error.h"

namespace {
using namespace daytrip::bench;

std::vector<Entry> allScenarios() {
    std::vector<Entry> scenarios = placeScenarios();
    scenarios.insert(scenarios.begin(), engineScenario());
    scenarios.push_back(fullTrayScenario());
    scenarios.push_back(openTrayScenario());
    scenarios.push_back(scaledTrayScenario());
    std::ranges::move(heapScenarios(), std::back_inserter(scenarios));
    scenarios.push_back(farOffScenario());
    return scenarios;
}

int run(int argc, char** argv) {
    const std::vector<Entry> scenarios = allScenarios();
    std::vector<std::string> names;
    std::ranges::transform(scenarios, std::back_inserter(names), &Entry::name);
    std::vector<std::string> chosen;
    int frames = 300;
    int changes = 200;

    CLI::App app(
        "Measures Daytrip at 1280 x 720, unless a scenario says otherwise, and prints one row for "
        "each scenario.");
    // The names must be known by now, as any word that is not one of them is refused.
    app.add_option("scenarios", chosen, "Only these")->check(CLI::IsMember(names));
    app.add_option("--frames", frames, "How many frames to time")->check(CLI::Range(1, 100'000));
    app.add_option("--changes", changes, "Through how many place changes to watch the memory")
        ->check(CLI::Range(0, 100'000));
    // This macro returns from run with an exit code when parsing fails or help is asked for.
    CLI11_PARSE(app, argc, argv);

    // Comes before the bench is built, because this measurement needs to be the only one with a
    // window open.
    if (chosen.empty()) {
        fmt::print("{}\n\n", measureWholeGame(changes));
    }
    Bench bench(frames);
    fmt::print("{}\n", Figures::heading());
    for (const Entry& entry : scenarios) {
        // Rows keep the table's order, and a name given twice still gives one row.
        if (chosen.empty() || std::ranges::count(chosen, entry.name) > 0) {
            // The scenario is a temporary that dies at the end of this statement, so one game is
            // gone before the next is made.
            fmt::print("{}\n", bench.measure(*entry.make(), entry.window).row(entry.name));
            // Shows each row as soon as it is measured, even when the output goes to a pipe.
            std::fflush(stdout);
        }
    }
    return EXIT_SUCCESS;
}
}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        daytrip::logLine(error.what());
        return EXIT_FAILURE;
    }
}
