#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/base/Geometry.h"

namespace daytrip {

class Files;

/// Sound effects and music. All that the game can observe (play positions, endings, fades,
/// callbacks) advances only in `step`, so it is the same with and without a sound device.
/// Paths are whole game paths, "effect/sfx26100001.mp3"; volumes run from 0 to 1.
class Audio {
public:
    enum class Output {
        Device,    ///< The speakers; silence and one log line when there are none.
        Loopback,  ///< Mixed on request by `render`.
        None,      ///< Nothing is decoded or mixed.
    };

    struct Playing {
        std::string file;
        double volume = 0;
    };

    /// Frames a second of the rendered mix.
    static constexpr int kMixRate = 44100;

    Audio(Files& files, Output output);
    ~Audio();

    /// Loops when told to, else when "effect/loops.json" lists the file. A file that is missing or
    /// is no sound gives an empty handle.
    SoundHandle playEffect(std::string_view path, std::optional<bool> loop = std::nullopt,
                           double volume = 1);
    /// Starts looping tracks in step, at volume 0, beside any that run already; one handle a path.
    std::vector<SoundHandle> playMusic(const std::vector<std::string>& paths);
    /// Makes the first playing of an effect start without a delay.
    void preload(std::string_view path);
    /// In seconds; 0 when the file is missing.
    double duration(std::string_view path);

    void stop(SoundHandle handle);
    void stopEffects();
    void stopMusic();
    /// A paused sound keeps its play position; its fade and its fall-off go on.
    void pause(SoundHandle handle);
    void resume(SoundHandle handle);
    void seek(SoundHandle handle, double seconds);
    /// False while paused and after the end.
    bool isPlaying(SoundHandle handle) const;

    /// Also ends a running fade.
    void setVolume(SoundHandle handle, double volume);
    /// The volume after fall-off, also while paused; 0 after the end.
    double volume(SoundHandle handle) const;
    /// Replaces a running fade; 0 s takes effect at once.
    void fadeTo(SoundHandle handle, double volume, double seconds, bool stopAtEnd = false);

    /// Calls `callback` each time the play position passes `seconds`; a sound has one such
    /// callback. It may use this Audio freely. What it throws leaves `step` after all sounds have
    /// advanced.
    void setTimeCallback(SoundHandle handle, double seconds, std::function<void()> callback);

    /// Full volume within `near` of the listener, falling evenly to silence at `far`.
    void setPosition(SoundHandle handle, Point point, double near, double far);
    void clearPosition(SoundHandle handle);
    void setListener(Point point);

    void step(double seconds);

    /// Everything that runs and is not paused, music too, oldest first, with `volume()`.
    std::vector<Playing> playing() const;
    /// The next frames of the mix, left and right in turn; silence unless the output is Loopback.
    std::vector<float> render(int frames);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace daytrip
