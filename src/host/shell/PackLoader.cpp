/*
 * Finds packs by name, starts each once and keeps its game object; free functions around it load
 * ahead of time and store first-run values and layouts. `load` does not pass a failure on: callers
 * learn of it from `game`, which throws.
 */
#include "host/shell/PackLoader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/scene/Stage.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/store/ST.h"
#include "host/world/Layout.h"

namespace daytrip {

const Pack& PackLoader::find(std::string_view name) const {
    for (const Pack* pack : _packs) {
        if (pack->place == name || pack->module == name) {
            return *pack;
        }
    }
    throw Error(fmt::format("there is no place called \"{}\"", name));
}

void PackLoader::load(const Pack& pack) {
    if (_games.contains(pack.module)) {
        return;
    }
    // Handled here, so that the report names the pack that was being loaded.
    _loading = pack.module;
    // If `game_init` throws, no entry is made, so a later call tries again. The key is a view of
    // the pack's own text, which must outlive the map.
    Stage::current().guarded([&] { _games.emplace(pack.module, pack.game_init()); });
    _loading = {};
}

kv::GameBase& PackLoader::game(std::string_view module) const {
    const auto found = _games.find(module);
    if (found == _games.end()) {
        throw Error(fmt::format("{} is not loaded", module));
    }
    return *found->second;
}

bool kv::hotUpdate::loadModule(std::string_view module) {
    return Stage::current().guarded([module] {
        PackLoader& packs = Host::current().packs();
        const Pack& pack = packs.find(module);
        packs.load(pack);
        packs.game(pack.module);
        // Loading comes first, since a pack's start may store this table; a pack without one
        // passes unchecked.
        if (ST::getTable(layoutKey(pack.place)).isList()) {
            Layout(pack, "Config").check();
        }
    });
}

void ResBundleManager::loadResBundle(std::string_view place) {
    // Built only to be asked for its list: it gets no layers and does not become the running
    // scene.
    Scene& scene = Host::current().packs().find(place).makeScene({});
    Director::preload(scene);
    scene.remove();
}

kv::GameBase& gameOf(std::string_view module) {
    return Host::current().packs().game(module);
}

void seedNumber(std::string_view key, double value) {
    if (!ST::getNumber(key)) {
        ST::setNumber(key, value);
    }
}

// "seaside" gives "MARKET_SEASIDE_CONFIG".
std::string layoutKey(std::string_view name) {
    std::string capitals(name);
    std::ranges::transform(capitals, capitals.begin(),
                           [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("MARKET_{}_CONFIG", capitals);
}

void handOverLayout(std::string_view name) {
    // `find` also takes a module name, but the key uses `name` as given and `loadModule` looks
    // under the place, so pass the place.
    ST::setTable(layoutKey(name), Layout::readTable(Host::current().packs().find(name), "Config"));
}

}  // namespace daytrip
