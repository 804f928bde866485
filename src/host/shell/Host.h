#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Geometry.h"

namespace daytrip {

class Bridge;
class Cast;
class Catalogue;
class Director;
class ErrorHandler;
class Files;
class PackLoader;
class Stage;
class Store;
class TouchRouter;
class WorldRules;
struct Pack;

/// One run of the game. It owns all state; `MivoTool`, `ST`, `V` and `sound` forward to it.
/// One exists at a time.
class Host {
public:
    struct Options {
        std::string store;  ///< The save folder.
        std::string root;   ///< The folder that holds "res/".
        std::vector<const Pack*> packs;
        std::uint64_t seed = 1;
        Size window{1280, 720};
        Audio::Output audio = Audio::Output::None;
        bool lowDevice = false;
        bool allowMicrophone = false;
    };

    /// What the utilities remember between calls.
    struct Globals {
        Size screen;
        int dayOrNight = 0;
        bool commonArea = false;
        std::string version;
        bool effectsMuted = false;
        SoundHandle lastEffect;
        SoundHandle backgroundMusic;
        std::vector<SoundHandle> multipleMusic;
        Point listener;
        /// Told the path of every effect that starts.
        std::function<void(std::string_view)> onEffect;
    };

    /// Opens the save, and throws an Error in words for the player when it cannot. The game runs
    /// once `startUp` has succeeded.
    explicit Host(Options options);
    /// Leaves the running scene and saves.
    ~Host();  // NOLINT(bugprone-exception-escape): see the definition
    static Host& current();

    /// One fixed step: actions, frame callbacks, removals, sound, a scene change, saving.
    void step();
    void pressBack();
    /// Releases all fingers and saves.
    void loseFocus();
    /// The next scene gets the screen that suits a window of this shape.
    void resizeWindow(Size window) { _options.window = window; }
    /// Fits the screen to the window; for the moment between two scenes.
    void fitScreen();
    /// Has the records written at the end of this step rather than within the second.
    void saveSoon() { _saveSoon = true; }

    const Options& options() const { return _options; }
    Globals& globals() { return _globals; }
    Files& files() const;
    Stage& stage() const;
    Audio& audio() const;
    Store& store() const;
    Bridge& bridge() const;
    ErrorHandler& errorHandler() const;
    PackLoader& packs() const;
    Director& director() const;
    TouchRouter& touches() const;
    WorldRules& rules() const { return *_rules; }
    void replaceRules(std::unique_ptr<WorldRules> rules);

    /// Reads the loose items and the cast from the archives.
    void loadCatalogues();
    const Catalogue& catalogue() const;
    const Cast& cast() const;

private:
    struct Parts;

    Options _options;
    Globals _globals;
    std::unique_ptr<Parts> _parts;
    std::unique_ptr<WorldRules> _rules;
    int _stepsSinceSave = 0;
    bool _saveSoon = false;
};

}  // namespace daytrip
