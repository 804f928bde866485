#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "host/world/ItemType.h"

namespace daytrip {

class Scene;
struct SceneParams;

namespace kv {

/// The game object of the host or of a pack. A pack keeps its globals in its own subclass.
class GameBase {
public:
    static constexpr std::string_view TAG = "game";

    virtual ~GameBase() = default;
};

}  // namespace kv

/// What a pack tells the host about itself.
struct Pack {
    std::string_view module;  ///< "market_seaside"
    std::string_view place;   ///< The name it is entered by: "seaside".
    int sceneId;
    /// Runs once a run, when the pack is first loaded, and answers the pack's game object.
    std::unique_ptr<kv::GameBase> (*game_init)();
    Scene& (*makeScene)(const SceneParams&);
    ItemTypes (*itemTypes)();
    std::string_view picture;  ///< What stands for the place in the picker.
    int floors = 1;
};

template <class SceneClass>
Scene& makeScene(const SceneParams& params) {
    return make<SceneClass>(params);
}

using Packs = std::span<const Pack* const>;

namespace kv::hotUpdate {
/// Loads a pack unless it is loaded, and makes sure that its layout can be built. A failure goes
/// to the error handler and makes the answer false.
bool loadModule(std::string_view module);
}  // namespace kv::hotUpdate

namespace ResBundleManager {
/// Loads what a place's scene asks for, ahead of entering it.
void loadResBundle(std::string_view place);
}  // namespace ResBundleManager

/// The game object of a pack that has been loaded.
kv::GameBase& gameOf(std::string_view module);

// For the packs' data configurations

/// Stores a first-run value unless the key already holds a number.
void seedNumber(std::string_view key, double value);
/// Stores the pack's layout table under "MARKET_" + the name in capitals + "_CONFIG".
void handOverLayout(std::string_view name);
/// The key of `handOverLayout`.
std::string layoutKey(std::string_view name);

}  // namespace daytrip
