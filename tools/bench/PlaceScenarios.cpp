/*
 * Makes one entry for each floor of each pack. A scenario enters its floor, starts whatever
 * controllers, water taps and switches it finds there, and then scrolls to the view with the most
 * sprites. It works by node types, not by place, so a floor that lacks a type simply skips that
 * part.
 */
#include "bench/PlaceScenarios.h"

#include "bench/ScratchGame.h"
#include "host/Kit.h"
#include "host/base/S_base_ctr.h"
#include "packs/AllPacks.h"

namespace daytrip::bench {
namespace {

constexpr Point kStartButton{146, 135};
constexpr Point kTopOfKnob{67, 160};
constexpr double kLongestWaitForRain = 3600;
constexpr double kViewStep = 200;
constexpr std::string_view kRainDrop = "liner/bg/weather/2.png";

class PlaceScenario final : public Scenario {
public:
    PlaceScenario(std::string_view place, int floor) : _place(place), _floor(floor) {
        // Stored before enter, so that the choice is already there when the place is built.
        storeDayOrNight(1);
    }

    void enter() override { _game.driver.enter(_place, {.nowIndex = _floor}); }
    void step() override { _game.driver.host().step(); }

    void getBusy() override {
        Driver& driver = _game.driver;
        driver.wait(1);
        for (Node* node : driver.nodes()) {
            if (auto* controller = node->as<S_base_ctr>()) {
                // Collected before the first tap, because each tap runs a step of the game, in
                // which nodes may come and go.
                _controllers.emplace_back(controller);
            }
        }
        for (const Ref<S_base_ctr>& controller : _controllers) {
            // Both points are in the controller's own coordinates; the tap turns them into world
            // ones.
            driver.tap(*controller, kTopOfKnob);
            driver.tap(*controller, kStartButton);
        }
        for (const char* type : {"S_shower", "S_octopus_sprinkler_btn"}) {
            for (Item* tap : driver.items(type)) {
                driver.tap(*tap);
            }
        }
        for (Item* lever : driver.items("S_switch")) {
            driver.tap(*lever);
            // Only a place with such a switch waits for rain, and it waits after each one.
            waitForRain();
        }
        driver.wait(5);
        // Scrolls last, since every tap before it has moved the view.
        MivoTool::rootNode().scrollTo(fullestView());
    }

private:
    int spritesInView(std::string_view pathPart) const {
        return static_cast<int>(std::ranges::count_if(_game.driver.nodes(), [pathPart](Node* node) {
            const auto* sprite = node->as<Sprite>();
            return sprite && sprite->imagePath().find(pathPart) != std::string::npos &&
                   sprite->isShown() &&
                   sprite->getBoundingBoxWorld().intersects({0, 0, V::w(), V::h()});
        }));
    }

    void waitForRain() {
        // Only drops in view count. The limit is checked before each wait of one second, so it
        // throws after 3601 dry seconds.
        for (double waited = 0; spritesInView(kRainDrop) == 0; ++waited) {
            if (waited > kLongestWaitForRain) {
                throw Error("it never rained");
            }
            _game.driver.wait(1);
        }
    }

    double fullestView() const {
        WorldRoot& root = MivoTool::rootNode();
        std::pair<int, double> fullest;
        // Goes from the right limit down in steps of 200: with limits -500 and 0 it tries 0, -200
        // and -400. The world is left at the last one tried, so the caller must scroll to the
        // answer.
        for (double x = root.maxX; x >= root.minX; x -= kViewStep) {
            root.scrollTo(x);
            // Pairs compare by count first and then by x, so of two equally full views the one
            // with the larger x wins.
            fullest = std::max(fullest, {spritesInView(""), x});
        }
        return fullest.second;
    }

    ScratchGame _game;
    // Views the pack's own text, so the pack must outlive the scenario.
    std::string_view _place;
    int _floor;
    std::vector<Ref<S_base_ctr>> _controllers;
};

}  // namespace

std::vector<Entry> placeScenarios() {
    std::vector<Entry> entries;
    for (const Pack* pack : allPacks()) {
        // Floors count from 1. A pack "a" with three floors gives the rows a1, a2 and a3, while
        // one with a single floor is just "a".
        for (int floor = 1; floor <= pack->floors; ++floor) {
            entries.push_back(
                {pack->floors == 1 ? std::string(pack->place)
                                   : fmt::format("{}{}", pack->place, floor),
                 [pack, floor] { return std::make_unique<PlaceScenario>(pack->place, floor); }});
        }
    }
    return entries;
}

}  // namespace daytrip::bench
