#pragma once

#include <memory>
#include <string>

#include "bench/BareFrame.h"
#include "bench/Scenario.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace daytrip::bench {

/// Times are in milliseconds. Those of drawing are medians, as other programs disturb them most.
struct Figures {
    double stepMean = 0;
    double stepP99 = 0;
    double drawList = 0;
    double frame = 0;  ///< A step, its draw list and the finished drawing.
    double bareFrame = 0;
    int drawCalls = 0;         ///< The most in any frame.
    double screensFilled = 0;  ///< The most in any frame.
    double entry = 0;
    double residentMegabytes = 0;

    static std::string heading();
    std::string row(const std::string& name) const;
};

/// Measures scenarios, one after the other, in one hidden window.
class Bench {
public:
    /// Each scenario is timed over this many drawn frames, and ten times as many steps.
    explicit Bench(int frames);

    /// In a window of so many pixels.
    Figures measure(Scenario& scenario, Size window);

private:
    void drawFrame();
    void measureSteps(Scenario& scenario, Figures& figures) const;
    void measureFrames(Scenario& scenario, Figures& figures);

    /// A hidden window and what draws into it.
    struct Output {
        explicit Output(Size size) : window({.size = size, .hidden = true}) {}

        Window window;
        Renderer renderer{window};
        BareFrame bare;
    };

    int _frames;
    Size _size;
    std::unique_ptr<Output> _output;
};

}  // namespace daytrip::bench
