/*
 * Sets up file search, archives and the error sink, then runs a list of modules in order against
 * one Host, through whose globals the loaded version and day-or-night value are shared.
 */
#include "host/shell/StartUp.h"

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "host/bridge/ErrorHandler.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/store/Store.h"

namespace daytrip {
namespace {

void loadConfig(Host& host) {
    const std::optional<std::string> text = host.files().read("config/game.json");
    if (!text) {
        throw Error("the game's configuration is missing");
    }
    const Value config = Value::parse(*text);
    host.globals().version = config["version"].text();
}

void loadSharedValues(Host& host) {
    // Names the area outright, so the result does not depend on `commonArea`, which steers the
    // calls in ST.
    const Value& stored = host.store().value(Store::Area::Common, "WEATHER_DAY_OR_NIGHT");
    host.globals().dayOrNight = stored.integerIn(0, 1, 0);
}

}  // namespace

std::vector<StartUpModule> gameModules() {
    return {
        {"config", loadConfig},
        {"engine.init", [](Host& host) { host.fitScreen(); }},
        {"framework.init", [](Host& host) { host.director().init(); }},
        {"kvframework.init", [](Host& host) { host.loadCatalogues(); }},
        {"game", loadSharedValues},
        {"game:startup", [](Host& host) { host.director().startup(); }},
    };
}

bool startUp(Host& host, const std::vector<StartUpModule>& modules) {
    Files& files = host.files();
    files.setPopupNotify(false);
    files.addSearchPath("src/");
    files.addSearchPath("res/");
    // Loaded outside `guarded`, so an Error thrown here reaches the caller instead of becoming a
    // false.
    for (const char* archive : {"res/box.bin", "res/kv.bin", "res/game.bin"}) {
        files.loadArchive(archive);
    }
    // Set before the modules run, so that even a failure in "config" finds its handler.
    host.stage().setErrorSink(
        [&host](const std::exception_ptr& error) { host.errorHandler().handle(error); });
    return host.stage().guarded([&] {
        // A throw leaves the loop: if "config" fails, "engine.init" and the rest never run.
        for (const StartUpModule& module : modules) {
            module.load(host);
        }
    });
}

}  // namespace daytrip
