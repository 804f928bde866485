/*
 * Fills a stage with sprites that move, fade and scale without end, to load the engine without any
 * game on top. Entering builds the whole scene; after that a step merely advances the stage.
 */
#include "bench/EngineScenario.h"

#include "engine/files/Files.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Stage.h"

namespace daytrip::bench {

namespace {
constexpr int kStars = 1500;
constexpr int kFlakes = 500;
constexpr Color kNightSky{30, 36, 84};

class NightSky final : public Scenario {
public:
    NightSky() { _files.addSearchPath("res/"); }

    void enter() override {
        Node& sky = make<ColorBox>(kScreen, kNightSky).to(_stage.root()).anchor(0, 0);
        for (int i = 0; i < kStars; ++i) {
            Sprite& star = scatter(i % 2 == 0 ? "particles/star" : "particles/twinkle", sky);
            // Fading and scaling are separate cycles with random durations, so they drift apart
            // and the stars do not pulse together.
            star.cycle({fadeTo(seconds(), 60), fadeTo(seconds(), 255)});
            star.cycle({scaleTo(seconds(), 0.4), scaleTo(seconds(), 0.8)});
        }
        for (int i = 0; i < kFlakes; ++i) {
            const Point drift{_stage.random().real(-60, 60), -80};
            // The second move undoes the first, so each round ends where it began and flakes never
            // wander off.
            scatter("particles/flake", sky)
                .cycle({moveBy(seconds(), drift), easing(Ease::SineOut, moveBy(2, -drift))});
        }
    }

    void step() override { _stage.step(); }

private:
    double seconds() { return _stage.random().real(0.5, 2); }

    Sprite& scatter(std::string_view picture, Node& sky) {
        Random& random = _stage.random();
        return make<Sprite>(picture).to(sky).p(
            {random.real(0, kScreen.width), random.real(0, kScreen.height)});
    }

    // Must stay above the stage, which is built from it and has to be destroyed first.
    Files _files{Files::executableFolder()};
    Stage _stage{_files};
};
}  // namespace

Entry engineScenario() {
    return {"engine", [] { return std::make_unique<NightSky>(); }};
}

}  // namespace daytrip::bench
