/*
 * Turns a place name and a callback into an entry whose scenario plays its own game on a temporary
 * save folder. Entering loads the place, getBusy lets a second pass before the callback plays, and
 * each timed step is one fixed step of the game.
 */
#include "bench/PlaceScenario.h"

#include <cstdlib>
#include <filesystem>

#include "drive/Driver.h"
#include "engine/base/Error.h"

namespace daytrip::bench {
namespace {

/// A save folder that goes with its owner.
struct TemporaryStore {
    TemporaryStore() {
        if (!mkdtemp(path.data())) {
            throw Error("cannot make a save folder");
        }
    }
    ~TemporaryStore() {
        // Taking the error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    // mkdtemp replaces the six X in place, so this then names the real folder.
    std::string path = std::filesystem::temp_directory_path() / "daytrip-bench-XXXXXX";
};

class PlaceScenario final : public Scenario {
public:
    PlaceScenario(std::string place, std::function<void(Driver&)> getBusy)
        : _place(std::move(place)), _getBusy(std::move(getBusy)) {}

    void enter() override { _game.enter(_place); }
    void getBusy() override {
        _game.wait(1);
        _getBusy(_game);
    }
    void step() override { _game.wait(kStepSeconds); }

private:
    std::string _place;
    std::function<void(Driver&)> _getBusy;
    // Stands before the driver, which needs its path when built and must be gone before the folder
    // is removed.
    TemporaryStore _store;
    Driver _game{{.store = _store.path, .screen = kScreen}};
};

}  // namespace

Entry placeScenario(std::string place, std::function<void(Driver&)> getBusy) {
    return {place, [place, getBusy] { return std::make_unique<PlaceScenario>(place, getBusy); }};
}

}  // namespace daytrip::bench
