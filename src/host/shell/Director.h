#pragma once

#include <optional>

#include "host/shell/Scene.h"

namespace daytrip {

class WorldRoot;
struct Pack;

/// Runs one scene at a time, and changes between them behind a cover. The old scene has run its
/// exit hooks, saved and fallen silent before the next one is built.
class Director {
public:
    /// Makes the cover.
    void init();
    /// Opens the picker.
    void startup();

    /// Fades the cover in, then changes to a place, or to the picker for an empty name. Does
    /// nothing while another change is under way.
    void requestScene(std::string_view place, const SceneParams& params, double seconds,
                      Color color);
    bool isChanging() const { return _request.has_value(); }
    /// Changes at once; no node's code may be running. A place that cannot be built is reported,
    /// and the picker opens instead.
    bool enterNow(std::string_view place, const SceneParams& params);
    void leaveScene();
    /// Carries out a requested change once the cover has closed.
    void step();

    Scene* runningScene() const { return _scene.get(); }
    /// Null in the picker.
    const Pack* runningPack() const { return _pack; }
    static void preload(const Scene& scene);

    /// The running place's, set as it is built.
    BaseMainLayer* mainLayer = nullptr;
    Ref<WorldRoot> rootNode;

private:
    struct Request {
        std::string place;
        SceneParams params;
    };

    void build(Scene& scene);

    Ref<Scene> _scene;
    const Pack* _pack = nullptr;
    std::string _lastSceneName;
    Ref<Node> _cover;
    std::optional<Request> _request;
};

}  // namespace daytrip
