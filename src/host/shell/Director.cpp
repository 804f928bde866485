/*
 * Swaps the running scene for another and hides the swap behind a cover. A request is only stored
 * at first, while the cover fades in; `step` waits for the cover to come to rest and then calls
 * `enterNow`. That takes down the old scene, builds the new one under the stage's guard and fades
 * the cover out.
 */
#include "host/shell/Director.h"

#include "engine/render/Pictures.h"
#include "engine/scene/Stage.h"
#include "host/bridge/Bridge.h"
#include "host/shell/Host.h"
#include "host/shell/PackLoader.h"
#include "host/store/Store.h"
#include "host/ui/PickerScene.h"
#include "host/util/Globals.h"
#include "host/util/Tool.h"
#include "host/world/BaseMainLayer.h"
#include "host/world/Population.h"
#include "host/world/TouchRouter.h"
#include "host/world/WorldRules.h"

namespace daytrip {
namespace {

constexpr double kCoverZ = 1;
constexpr double kRevealSeconds = 0.2;

/// Calls a hook on a whole tree, parents first; one that fails does not hold back the rest.
void broadcast(Node& root, void (Node::*hook)()) {
    for (Node* node : root.subtree()) {
        // An earlier hook may have removed this node.
        if (node->isAlive()) {
            Stage::current().guarded([&] { (node->*hook)(); });
        }
    }
}

}  // namespace

void Director::init() {
    _cover =
        Tool::loadMask({V::kWidest, V::kHeight}, kWhite, 0).to(Stage::current().root(), kCoverZ);
}

void Director::startup() {
    enterNow({}, {});
}

void Director::requestScene(std::string_view place, const SceneParams& params, double seconds,
                            Color color) {
    if (!isChanging()) {
        _request = {std::string(place), params};
        _cover->stopAllActions().color(color).line({fadeIn(seconds)});
    }
}

void Director::step() {
    if (_request && _cover->actionCount() == 0) {
        // `enterNow` takes the name by view and resets `_request` before it returns, so it is
        // given a copy.
        const Request request = *_request;
        enterNow(request.place, request.params);
    }
}

bool Director::enterNow(std::string_view place, const SceneParams& params) {
    Host& host = Host::current();
    leaveScene();
    host.fitScreen();
    const bool built = host.stage().guarded([&] {
        if (place.empty()) {
            build(make<PickerScene>());
            return;
        }
        _pack = &host.packs().find(place);
        host.packs().load(*_pack);
        // `load` handles a failing `game_init` itself and returns as usual; asking for the game
        // object then throws, and so stops the build.
        host.packs().game(_pack->module);
        build(_pack->makeScene(params));
    });
    if (!built) {
        // One level deep at most: the picker's empty name ends the retry, and the nested call
        // first clears away the half-built place.
        if (!place.empty()) {
            enterNow({}, {});
        }
        return false;
    }
    // Until here a requested change counts as under way, so nodes that ask for a scene while being
    // built are ignored; the hooks below may ask again.
    _request.reset();
    _cover->stopAllActions().line({fadeOut(kRevealSeconds)});
    broadcast(*_scene, &Node::onEnterTransitionFinish);
    // Entering pays for learning where its thousands of nodes can be touched, not the first tap.
    host.stage().root().settleTouches();
    return true;
}

void Director::build(Scene& scene) {
    // Held before the layers can fail, so that `leaveScene` finds a half-built scene and removes
    // it.
    _scene = scene;
    // From "A" to "B", B's `_preScene` becomes "A" and `_lastSceneName` becomes "B".
    scene._preScene = std::exchange(_lastSceneName, scene.name);
    preload(scene);
    scene.to(Stage::current().root()).render();
    for (int z = 0; const std::string& name : scene.getLayerNames()) {
        scene.makeLayer(name).to(scene, z++).render();
    }
    if (mainLayer) {
        mainLayer->population().finish();
    }
}

void Director::preload(const Scene& scene) {
    Host& host = Host::current();
    for (const Resource& resource : scene.getResourcesInfos()) {
        // A list may name more than the place shows; only what is used can be missed.
        if (resource.kind == Resource::Sound) {
            host.audio().preload(resource.path + (resource.path.ends_with(".mp3") ? "" : ".mp3"));
        } else if (host.stage().pictures().exists(resource.path)) {
            host.stage().pictures().preload(resource.path);
        }
    }
}

void Director::leaveScene() {
    Host& host = Host::current();
    if (mainLayer) {
        mainLayer->_hasDoGameOver = true;
    }
    host.touches().releaseAll();
    // The items of a place that failed half-way must not save what they never loaded.
    if (_scene && (!mainLayer || mainLayer->population().isFinished())) {
        broadcast(*_scene, &Node::onExitTransitionStart);
    }
    _scene.remove();
    host.stage().collect();
    mainLayer = nullptr;
    _pack = nullptr;
    // After the exit hooks, so that what they put in the store is written as well.
    host.store().flush();
    host.audio().stopEffects();
    host.audio().stopMusic();
    host.bridge().stopRecord();
    host.bridge().removeAd();
    host.stage().pictures().releaseUnused();
}

}  // namespace daytrip
