/*
 * Times a scenario and formats the results as a table. Measuring goes from entering with a first
 * drawing, through steps alone, to whole frames, each compared with a bare frame that fills as
 * many pixels. The scenario carries its state from one phase to the next, so their order matters.
 */
#include "bench/Bench.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "bench/Gauges.h"
#include "engine/scene/Stage.h"

namespace daytrip::bench {

namespace {
constexpr int kStepsForEachFrame = 10;

// Sorts its own copy and rounds the position down: of ten samples, the 99th percentile is the
// ninth smallest. There must be at least one sample.
double percentile(std::vector<double> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}
}  // namespace

std::string Figures::heading() {
    return fmt::format("{:<14}{:>9}{:>9}{:>9}{:>10}{:>9}{:>7}{:>7}{:>9}{:>10}{:>11}", "scenario",
                       "step ms", "p99 ms", "list ms", "frame ms", "bare ms", "ratio", "calls",
                       "screens", "entry ms", "memory MB");
}

std::string Figures::row(const std::string& name) const {
    return fmt::format(
        "{:<14}{:>9.3f}{:>9.3f}{:>9.3f}{:>10.2f}{:>9.2f}{:>7.2f}{:>7}{:>9.2f}{:>10.0f}{:>11.0f}",
        name, stepMean, stepP99, drawList, frame, bareFrame, frame / bareFrame, drawCalls,
        screensFilled, entry, residentMegabytes);
}

Bench::Bench(int frames) : _frames(frames) {}

Figures Bench::measure(Scenario& scenario, Size window) {
    // One window at a time.
    if (!_output || window != _size) {
        _output.reset();
        _output = std::make_unique<Output>(window);
        _size = window;
    }
    Figures figures;
    // The first drawing counts towards entry, so work put off until something is drawn is
    // included.
    figures.entry = millisecondsOf([&] {
        scenario.enter();
        drawFrame();
    });
    // Kept outside all timing, as it only prepares the scenario for the steps to come.
    scenario.getBusy();
    measureSteps(scenario, figures);
    measureFrames(scenario, figures);
    figures.residentMegabytes = residentMegabytes();
    return figures;
}

void Bench::drawFrame() {
    _output->renderer.draw(Stage::current().root(), kScreen);
    _output->renderer.finish();
}

void Bench::measureSteps(Scenario& scenario, Figures& figures) const {
    std::vector<double> steps(static_cast<std::size_t>(_frames) * kStepsForEachFrame);
    for (double& step : steps) {
        step = millisecondsOf([&] { scenario.step(); });
    }
    // The mean spreads rare expensive steps over all of them, while the percentile beside it shows
    // the slow end. Both need a positive number of frames.
    figures.stepMean = std::reduce(steps.begin(), steps.end()) / static_cast<double>(steps.size());
    figures.stepP99 = percentile(steps, 99);
}

void Bench::measureFrames(Scenario& scenario, Figures& figures) {
    std::vector<double> lists;
    std::vector<double> frames;
    std::vector<double> bareFrames;
    for (int i = 0; i < _frames; ++i) {
        frames.push_back(millisecondsOf([&] {
            scenario.step();
            drawFrame();
        }));
        // The bare frame must be given the figures of the frame just drawn, as the area filled can
        // differ from one frame to the next.
        const Renderer::Stats& stats = _output->renderer.stats();
        lists.push_back(stats.listSeconds * 1000);
        figures.drawCalls = std::max(figures.drawCalls, stats.drawCalls);
        figures.screensFilled = std::max(figures.screensFilled, stats.screensFilled);
        // In turns, so that both meet the same load from other programs.
        bareFrames.push_back(millisecondsOf([&] { _output->bare.draw(stats.screensFilled); }));
    }
    figures.drawList = percentile(lists, 50);
    figures.frame = percentile(frames, 50);
    figures.bareFrame = percentile(bareFrames, 50);
}

}  // namespace daytrip::bench
