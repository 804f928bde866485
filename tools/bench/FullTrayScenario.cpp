#include "bench/FullTrayScenario.h"

#include "bench/ScratchGame.h"
#include "host/Kit.h"
#include "host/store/Store.h"

namespace daytrip::bench {
namespace {

constexpr int kCubes = 20'000;
/// Where a tap lands on the machine's top.
constexpr Point kTop{42, 90};
/// Where a finger takes a cube from the open tray, and where it lets it go again.
constexpr Point kTray{70, 32};
constexpr Point kOverTray{60, 38};
/// A finger goes down on the machine's top, or takes a cube and puts it back, every so many steps.
constexpr int kStepsBetweenTaps = 30;

class FullTray final : public Scenario {
public:
    /// With `open`, the machine's door is open, and the finger takes a cube from the tray and
    /// lets it go over it again, rather than tapping the top.
    explicit FullTray(bool open, Size window = kScreen) : _game(window), _open(open) {
        Driver& driver = _game.driver;
        driver.enter("liner", {.nowIndex = 1});
        if (_open) {
            driver.tap(*driver.items("S_ice_machine_door").at(0));
            driver.wait(1);
        }
        driver.tap(machine(), kTop);
        driver.wait(2);
        const Record cube = *machine().heldItems().at(0)->_myInfo;
        driver.leave();
        // As tapping leaves them, each cube put down after the last, somewhere else in the tray.
        Store& store = driver.host().store();
        for (int number = 1; number < kCubes; ++number) {
            Record copy = cube;
            copy.id = 0;
            copy.params.set("position", Point{40.0 + number % 61, 25.0 + number % 16});
            copy.params.set("z", 775 - number % 16);
            store.file(SharedRecord(std::move(copy)));
        }
        driver.restart();
    }

    void enter() override { _game.driver.enter("liner", {.nowIndex = 1}); }
    void getBusy() override {
        _game.driver.wait(1);
        _game.driver.look(machine());
        _top = machine().convertToWorldSpace(kTop);
        _tray = machine().convertToWorldSpace(kTray);
        _overTray = machine().convertToWorldSpace(kOverTray);
    }
    /// A touch is delivered at once, outside the step, and so is timed with the step it begins.
    void step() override {
        Driver& driver = _game.driver;
        const int phase = ++_steps % kStepsBetweenTaps;
        if (!_open && phase == 0) {
            driver.down(_top);
        } else if (!_open && phase == 1) {
            driver.up(_top);
        } else if (_open && phase == 0) {
            driver.down(_tray);
        } else if (_open && phase == 1) {
            driver.move(_overTray + Point{0, 40});
        } else if (_open && phase == 2) {
            driver.up(_overTray);
        }
        driver.host().step();
    }

private:
    Item& machine() const { return *_game.driver.items("S_ice_machine").at(0); }

    ScratchGame _game;
    bool _open;
    Point _top;
    Point _tray;
    Point _overTray;
    int _steps = 0;
};

}  // namespace

Entry fullTrayScenario() {
    return {"fulltray", [] { return std::make_unique<FullTray>(false); }};
}

Entry openTrayScenario() {
    return {"fulltray open", [] { return std::make_unique<FullTray>(true); }};
}

Entry scaledTrayScenario() {
    constexpr Size kFullHd{1920, 1080};
    return {"fulltray 1080",
            [window = kFullHd] { return std::make_unique<FullTray>(false, window); }, kFullHd};
}

}  // namespace daytrip::bench
