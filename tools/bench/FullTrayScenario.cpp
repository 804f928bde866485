#include "bench/FullTrayScenario.h"

#include "bench/ScratchGame.h"
#include "host/Kit.h"
#include "host/store/Store.h"

namespace daytrip::bench {
namespace {

constexpr int kCubes = 20'000;
/// Where a tap lands on the machine's top.
constexpr Point kTop{42, 90};
/// A finger goes down on the machine's top, and is lifted, every so many steps.
constexpr int kStepsBetweenTaps = 30;

class FullTray final : public Scenario {
public:
    FullTray() {
        Driver& driver = _game.driver;
        driver.enter("liner", {.nowIndex = 1});
        driver.tap(machine(), kTop);
        driver.wait(2);
        const Record cube = *machine().heldItems().at(0)->_myInfo;
        driver.leave();
        // As tapping leaves them, each cube put down after the last, somewhere else in the tray.
        Store& store = driver.host().store();
        for (int number = 1; number < kCubes; ++number) {
            auto copy = std::make_shared<Record>(cube);
            copy->id = 0;
            copy->params.set("position", Point{40.0 + number % 61, 25.0 + number % 16});
            copy->params.set("z", 775 - number % 16);
            store.file(copy);
        }
        driver.restart();
    }

    void enter() override { _game.driver.enter("liner", {.nowIndex = 1}); }
    void getBusy() override {
        _game.driver.wait(1);
        _game.driver.look(machine());
        _top = machine().convertToWorldSpace(kTop);
    }
    /// A touch is delivered at once, outside the step, and so is timed with the step it begins.
    void step() override {
        Driver& driver = _game.driver;
        if (++_steps % kStepsBetweenTaps == 0) {
            driver.down(_top);
        } else if (_steps % kStepsBetweenTaps == 1) {
            driver.up(_top);
        }
        driver.host().step();
    }

private:
    Item& machine() const { return *_game.driver.items("S_ice_machine").at(0); }

    ScratchGame _game;
    Point _top;
    int _steps = 0;
};

}  // namespace

Entry fullTrayScenario() {
    return {"fulltray", [] { return std::make_unique<FullTray>(); }};
}

}  // namespace daytrip::bench
