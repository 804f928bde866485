// Start-up: reads the flags, opens the save and the window, and runs the game until it is closed.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/shell/StartUp.h"
#include "host/util/Globals.h"
#include "host/world/TouchRouter.h"
#include "packs/AllPacks.h"

namespace daytrip {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kStep =
    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStepSeconds));
/// After a hitch the game catches up by this many steps at most, and lets the rest of the time go.
constexpr int kMostStepsAFrame = 5;
constexpr int kBadFlagExit = 2;

struct Flags {
    Host::Options host;
    /// A window made smaller for a small display keeps to the shapes that the screen takes.
    Window::Options window{.narrowest = V::kNarrowest / V::kHeight,
                           .widest = V::kWidest / V::kHeight};
    std::string place;
};

void declareFlags(CLI::App& app, Flags& flags) {
    std::vector<std::string> places;
    for (const Pack* pack : flags.host.packs) {
        places.emplace_back(pack->place);
    }
    app.add_option("--store", flags.host.store, "The save folder (default: your data folder)")
        ->type_name("DIR");
    app.add_option("--place", flags.place, "Open this place rather than the picker")
        ->check(CLI::IsMember(places));
    app.add_flag("--fullscreen", flags.window.fullscreen, "Fill the screen");
    app.add_flag("--low-device", flags.host.lowDevice, "Leave out decoration, for a slow computer");
    app.add_flag("--allow-microphone", flags.host.allowMicrophone,
                 "Let the liner record its one second of sound into the save folder");
}

/// False once the window has been closed.
bool deliverEvents(Window& window, Host& host) {
    using Kind = InputEvent::Kind;
    while (const std::optional<InputEvent> event = window.poll(V::fullSize())) {
        switch (event->kind) {
            case Kind::Down:
                host.touches().down(event->finger, event->point);
                break;
            case Kind::Move:
                host.touches().move(event->finger, event->point);
                break;
            case Kind::Up:
            case Kind::Cancel:
                host.touches().up(event->finger, event->point);
                break;
            case Kind::Back:
                host.pressBack();
                break;
            case Kind::FocusLost:
                host.loseFocus();
                break;
            case Kind::Resized:
                host.resizeWindow(window.pixelSize());
                break;
            case Kind::FocusGained:
                break;
            case Kind::Quit:
                return false;
        }
    }
    return true;
}

void play(Window& window, Host& host) {
    Renderer renderer(window);
    Clock::time_point due = Clock::now();
    while (deliverEvents(window, host)) {
        due = std::max(due, Clock::now() - kMostStepsAFrame * kStep);
        // A step that is nearly due counts, so that a 60 Hz display gets exactly one a frame.
        do {
            host.step();
            due += kStep;
        } while (due + kStep / 2 < Clock::now());
        if (!window.isMinimized()) {
            renderer.draw(host.stage().root(), V::fullSize());
            window.swap();
        }
        std::this_thread::sleep_until(due - kStep / 4);
    }
}

int run(int argc, char** argv) {
    Flags flags{.host = {.root = Files::executableFolder(),
                         .packs = allPacks(),
                         .seed = std::random_device()(),
                         .audio = Audio::Output::Device}};
    CLI::App app("Daytrip: seven places to play in.");
    declareFlags(app, flags);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        logLine(fmt::format("daytrip: {} (see --help)", error.what()));
        return kBadFlagExit;
    }
    // Only a flag left out means the data folder: an empty name is refused when the save opens.
    if (app.count("--store") == 0) {
        flags.host.store = Window::userDataFolder();
        if (flags.host.store.empty()) {
            throw Error("there is no data folder to save in; name one with --store");
        }
    }

    Host host(flags.host);
    Window window(flags.window);
    host.resizeWindow(window.pixelSize());
    if (!startUp(host)) {
        return EXIT_FAILURE;
    }
    if (!flags.place.empty()) {
        host.director().enterNow(flags.place, {});
    }
    play(window, host);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace daytrip

int main(int argc, char** argv) {
    // A limit on file sizes is to make saving fail, not to end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return daytrip::run(argc, argv);
    } catch (const std::exception& error) {
        daytrip::logLine(fmt::format("daytrip: {}", error.what()));
        return EXIT_FAILURE;
    }
}
