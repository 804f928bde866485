/*
 * Owns the parts of the running game, gives access to them through the one current host, and
 * drives them step by step. `Host::step` runs the stage first, then sound, then a scene change,
 * and saves last. The parts are built before the host becomes current, and the scene is left and
 * the stage emptied before they go.
 */
#include "host/shell/Host.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/files/Files.h"
#include "engine/scene/Stage.h"
#include "host/bridge/Bridge.h"
#include "host/bridge/CrashReporter.h"
#include "host/bridge/ErrorHandler.h"
#include "host/item/Catalogue.h"
#include "host/role/Cast.h"
#include "host/shell/Director.h"
#include "host/shell/PackLoader.h"
#include "host/store/Store.h"
#include "host/util/Globals.h"
#include "host/world/TouchRouter.h"
#include "host/world/WorldRules.h"

namespace daytrip {
namespace {

constexpr int kStepsBetweenSaves = 60;

Host* currentHost = nullptr;

}  // namespace

// In the order of dependence: nodes, which go with the stage, may use all that stands before it.
struct Host::Parts {
    // The callbacks use parts declared further down, such as the director, so they must not run
    // before construction has ended.
    explicit Parts(const Options& options)
        : store(options.store),
          files(options.root),
          audio(files, options.audio),
          bridge(options.allowMicrophone),
          crashReporter(options.store),
          errorHandler({
              .context = [this] { return errorContext(); },
              .reportScriptError = [this](const auto& text) { bridge.reportScriptError(text); },
              .reportCrash = [this](const auto& text,
                                    const auto& trace) { crashReporter.report(text, trace); },
          }),
          packs(options.packs),
          stage(files, options.seed) {}

    ErrorContext errorContext() const {
        const Scene* scene = director.runningScene();
        const Pack* pack = director.runningPack();
        return {.sceneName = scene ? std::optional(scene->name) : std::nullopt,
                .KV_CURRENT_UPDATE_MODULE = std::string(packs.loadingModule()),
                .CURRENT_MODULE_NAME = pack ? std::string(pack->module) : "",
                .CUR_VERSION = currentHost->_globals.version,
                .isios = isios()};
    }

    Store store;
    Files files;
    Audio audio;
    Bridge bridge;
    CrashReporter crashReporter;
    ErrorHandler errorHandler;
    std::optional<Catalogue> catalogue;
    std::optional<Cast> cast;
    PackLoader packs;
    Director director;
    TouchRouter touches;
    Stage stage;
};

Host::Host(Options options) : _options(std::move(options)), _rules(std::make_unique<WorldRules>()) {
    if (currentHost) {
        throw Error("only one game can run in a process");
    }
    _parts = std::make_unique<Parts>(_options);
    // Set only once the parts stand: if one of them throws, this stays null and another host can
    // be tried.
    currentHost = this;
    fitScreen();
}

// NOLINTNEXTLINE(bugprone-exception-escape): current() throws only once this host is gone
Host::~Host() {
    director().leaveScene();
    // Nodes go while all parts still stand, for the accessors work through `_parts` and `current`
    // through `currentHost`.
    stage().root().removeAllChildren();
    stage().collect();
    _parts.reset();
    currentHost = nullptr;
}

Host& Host::current() {
    if (!currentHost) {
        throw Error("no game is running");
    }
    return *currentHost;
}

void Host::step() {
    stage().step();
    stage().guarded([this] { audio().step(kStepSeconds); });
    // Comes after the stage's step, when no node's code is running, as `enterNow` demands.
    director().step();
    // Without a request, the counter reaches 60 on the sixtieth step and saves. A pending
    // `saveSoon` saves now and restarts the count; the exchange clears the flag, so it works once.
    if (std::exchange(_saveSoon, false) || ++_stepsSinceSave >= kStepsBetweenSaves) {
        _stepsSinceSave = 0;
        store().flush();
    }
}

void Host::pressBack() {
    if (Scene* scene = director().runningScene()) {
        stage().guarded([scene] { scene->onKeypadBackHandler(); });
    }
}

void Host::loseFocus() {
    // Before the save, so that changes made by letting go are written too.
    touches().releaseAll();
    store().flush();
}

void Host::fitScreen() {
    // A height of 0 counts as 1, which avoids a division by zero. A window of 1280 by 720 gives
    // about 1.78, so the screen is 1.78 times `V::kHeight` wide, within the limits.
    const double shape = _options.window.width / std::max(1.0, _options.window.height);
    _globals.screen = {std::clamp(std::round(V::kHeight * shape), V::kNarrowest, V::kWidest),
                       V::kHeight};
}

void Host::replaceRules(std::unique_ptr<WorldRules> rules) {
    // The assignment destroys the old rules, so their move is stopped while they still exist.
    _rules->moveAction.stop();
    _rules = std::move(rules);
}

void Host::loadCatalogues() {
    _parts->catalogue.emplace(files());
    _parts->cast.emplace(files());
}

Files& Host::files() const {
    return _parts->files;
}

Stage& Host::stage() const {
    return _parts->stage;
}

Audio& Host::audio() const {
    return _parts->audio;
}

Store& Host::store() const {
    return _parts->store;
}

Bridge& Host::bridge() const {
    return _parts->bridge;
}

ErrorHandler& Host::errorHandler() const {
    return _parts->errorHandler;
}

PackLoader& Host::packs() const {
    return _parts->packs;
}

Director& Host::director() const {
    return _parts->director;
}

TouchRouter& Host::touches() const {
    return _parts->touches;
}

// Throws `std::bad_optional_access` until `loadCatalogues` has run.
const Catalogue& Host::catalogue() const {
    return _parts->catalogue.value();
}

const Cast& Host::cast() const {
    return _parts->cast.value();
}

}  // namespace daytrip
