/*
 * Plays effects and music by game time: `step` moves positions and fades on and runs the
 * callbacks, and a `Voice` merely makes a sound heard. So lengths, endings and callbacks work the
 * same when there is no mixer. Playing a path looks up its clip, reading the file once, adds a
 * `Sound` to the shared list in `State` and starts its voice. Later calls find the sound by its
 * handle and do nothing once it has gone. Ended sounds are removed in `step`, after the callbacks.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Error.h"
#include "engine/base/Value.h"
#include "engine/files/Files.h"

namespace daytrip {
namespace {

constexpr std::string_view kLoopList = "effect/loops.json";
/// Sixty steps of 1/60 s must count as a whole second.
constexpr double kTimeSlack = 1e-9;

/// What is not a number counts as 0.
double within(double value, double highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

struct Clip {
    std::string path;
    double seconds = 0;  ///< 0: missing, or no sound.
    Mixer::Bytes bytes;  ///< Kept only when there is a mixer.
};

struct Fade {
    double from;
    double to;
    double seconds;
    bool stopAtEnd;
    double elapsed = 0;
};

struct Area {
    Point point;
    double near;
    double far;
};

struct Sound {
    SoundHandle handle;
    // Points into `State::clips`, whose entries stay in place and are not erased.
    const Clip* clip = nullptr;
    bool music = false;
    bool loop = false;
    double volume = 0;
    bool paused = false;
    // Set by a fade that stops at its end; it ends a loop too, which the position cannot.
    bool fadedOut = false;
    double position = 0;
    std::optional<Fade> fade;
    std::optional<Area> area;
    double callbackTime = 0;
    std::function<void()> callback;
    std::unique_ptr<Voice> voice;  ///< Null when the sound is not heard.

    bool ended() const { return fadedOut || (!loop && position + kTimeSlack >= clip->seconds); }

    double volumeAt(Point listener) const {
        const double distance = area ? (area->point - listener).length() : 0;
        if (!area || distance <= area->near) {
            return volume;
        }
        // Falls evenly from `near` to `far`: with 100 and 300, a volume of 0.8 at distance 200
        // gives 0.4. The division is reached with the distance between the two, so it is not by 0.
        return distance < area->far ? volume * (area->far - distance) / (area->far - area->near)
                                    : 0;
    }

    // Needs a fade to be set. From 1 to 0 over 2 s, the volume is 0.75 after 0.5 s. At the end it
    // takes the exact goal, and the fade is dropped last because its fields are read until then.
    void advanceFade(double seconds) {
        fade->elapsed += seconds;
        if (fade->elapsed + kTimeSlack < fade->seconds) {
            volume = std::lerp(fade->from, fade->to, fade->elapsed / fade->seconds);
            return;
        }
        volume = fade->to;
        fadedOut = fade->stopAtEnd;
        fade.reset();
    }

    /// Answers whether the callback is due.
    bool advancePosition(double seconds) {
        const double before = position;
        const double after = position + seconds;
        // A mark counts from just after the old position up to and including the new one, so a
        // mark on the border between two steps fires once.
        const auto passes = [&](double mark) {
            return before + kTimeSlack < mark && mark <= after + kTimeSlack;
        };
        position = loop ? std::fmod(after, clip->seconds) : after;
        // A loop may pass its mark beyond the wrap: in a loop of 2 s, going from 1.995 to 2.012
        // passes a mark at 0.01 as 2.01. A mark past the clip's length does not fire.
        return callback && callbackTime <= clip->seconds &&
               (passes(callbackTime) || (loop && passes(callbackTime + clip->seconds)));
    }

    void startVoice() {
        if (voice && !paused) {
            Mixer::start(std::array{voice.get()});
        }
    }
};

}  // namespace

struct Audio::State {
    Files& files;
    Output output;
    std::unique_ptr<Mixer> mixer;
    std::map<std::string, Clip, std::less<>> clips;
    std::optional<std::set<std::string>> loops;
    // Adding or erasing can move the elements, so a `Sound` pointer or reference holds just until
    // then. Voices are allocated apart and stay where they are.
    std::vector<Sound> sounds;
    std::uint64_t lastId = 0;
    Point listener;

    Sound* find(SoundHandle handle) {
        const auto found = std::ranges::find(sounds, handle, &Sound::handle);
        return found == sounds.end() ? nullptr : &*found;
    }

    const Clip& clip(std::string_view path) {
        if (const auto known = clips.find(path); known != clips.end()) {
            return known->second;
        }
        Clip clip{std::string(path)};
        if (auto read = files.read(path)) {
            const auto bytes = std::make_shared<const std::string>(std::move(*read));
            if (const SoundFile file(bytes); file.valid()) {
                clip.seconds = static_cast<double>(file.frames()) / file.rate();
                clip.bytes = mixer ? bytes : nullptr;
            } else {
                logLine("Not a sound file: " + clip.path);
            }
        }
        // A missing or unreadable file is kept too, with length 0, so it is neither read nor
        // logged again.
        return clips.emplace(path, std::move(clip)).first->second;
    }

    // Read at the first need: start-up adds the search paths after the audio exists.
    bool loopsByItself(const Clip& clip) {
        if (!loops) {
            loops.emplace();
            if (files.exists(kLoopList)) {
                const Value paths = Value::parse(files.read(kLoopList).value_or("[]"));
                for (const Value& path : paths.list()) {
                    loops->insert(path.text());
                }
            }
        }
        return loops->contains(clip.path);
    }

    // Does not start the voice: `playMusic` adds all its tracks first and starts them in one call.
    // The gain is set before that, so a sound begins at its proper volume.
    Sound& add(const Clip& clip, bool music, bool loop, double volume) {
        Sound& sound = sounds.emplace_back(
            Sound{.handle = {++lastId}, .clip = &clip, .music = music, .loop = loop});
        sound.volume = within(volume, 1);
        if (mixer) {
            sound.voice = music ? mixer->loopingStream(clip.bytes)
                                : mixer->effect(clip.path, clip.bytes, loop);
        }
        applyVolume(sound);
        return sound;
    }

    void applyVolume(Sound& sound) const {
        if (sound.voice) {
            sound.voice->setGain(sound.volumeAt(listener));
        }
    }

    /// After a long hold-up all tracks start again from game time, which keeps them in step.
    void feedMusic() {
        // One voice answering false is enough to wind all music to its position in game time;
        // effects are not wound.
        const bool fed = std::ranges::all_of(
            sounds, [](const Sound& sound) { return !sound.voice || sound.voice->feed(); });
        if (fed) {
            return;
        }
        std::vector<Voice*> voices;
        for (Sound& sound : sounds) {
            if (sound.music && sound.voice) {
                sound.voice->cue(sound.position);
                if (!sound.paused) {
                    voices.push_back(sound.voice.get());
                }
            }
        }
        Mixer::start(voices);
    }

    /// Runs them all, and answers the first failure.
    std::exception_ptr runCallbacks(const std::vector<SoundHandle>& due) {
        std::exception_ptr failure;
        // Callbacks may add or stop sounds, which moves the list, so each handle is looked up
        // anew; a sound stopped by an earlier callback is skipped.
        for (const SoundHandle handle : due) {
            const Sound* sound = find(handle);
            // A copy, since the callback may stop its own sound.
            if (const auto callback = sound ? sound->callback : nullptr) {
                try {
                    callback();
                } catch (...) {
                    // Later failures are dropped, but the remaining callbacks still run.
                    failure = failure ? failure : std::current_exception();
                }
            }
        }
        return failure;
    }
};

Audio::Audio(Files& files, Output output) : _state(new State{files, output}) {
    if (output == Output::None) {
        return;
    }
    _state->mixer = output == Output::Device ? Mixer::openDevice() : Mixer::openLoopback(kMixRate);
    if (!_state->mixer) {
        logLine("No sound device: playing without sound");
    }
}

Audio::~Audio() = default;

SoundHandle Audio::playEffect(std::string_view path, std::optional<bool> loop, double volume) {
    const Clip& clip = _state->clip(path);
    // A length of 0 marks a missing or unreadable clip. As a loop it would have no valid position,
    // since `std::fmod` by 0 is not a number.
    if (clip.seconds == 0) {
        return {};
    }
    Sound& sound = _state->add(clip, false, loop ? *loop : _state->loopsByItself(clip), volume);
    sound.startVoice();
    return sound.handle;
}

std::vector<SoundHandle> Audio::playMusic(const std::vector<std::string>& paths) {
    std::vector<SoundHandle> handles;
    std::vector<Voice*> voices;
    for (const std::string& path : paths) {
        const Clip& clip = _state->clip(path);
        if (clip.seconds == 0) {
            // Keeps the handles in line with the paths, entry by entry.
            handles.emplace_back();
            continue;
        }
        // Music starts silent and looped; `setVolume` or `fadeTo` raises it later, so tracks can
        // be blended while they stay in step.
        const Sound& sound = _state->add(clip, true, true, 0);
        handles.push_back(sound.handle);
        if (sound.voice) {
            voices.push_back(sound.voice.get());
        }
    }
    if (!voices.empty()) {
        Mixer::start(voices);
    }
    return handles;
}

void Audio::preload(std::string_view path) {
    const Clip& clip = _state->clip(path);
    // Bytes are kept just when there is a mixer, so it needs no test of its own. Music is streamed
    // by `add` and not loaded as an effect.
    if (clip.bytes && !path.starts_with("music/")) {
        _state->mixer->load(clip.path, clip.bytes);
    }
}

double Audio::duration(std::string_view path) {
    return _state->clip(path).seconds;
}

void Audio::stop(SoundHandle handle) {
    std::erase_if(_state->sounds, [&](const Sound& sound) { return sound.handle == handle; });
}

void Audio::stopEffects() {
    std::erase_if(_state->sounds, [](const Sound& sound) { return !sound.music; });
}

void Audio::stopMusic() {
    std::erase_if(_state->sounds, [](const Sound& sound) { return sound.music; });
}

void Audio::pause(SoundHandle handle) {
    if (Sound* sound = _state->find(handle); sound && !sound->paused) {
        sound->paused = true;
        if (sound->voice) {
            sound->voice->pause();
        }
    }
}

void Audio::resume(SoundHandle handle) {
    if (Sound* sound = _state->find(handle); sound && sound->paused) {
        // Cleared first, or `seek` would not start the voice.
        sound->paused = false;
        // The device may have been ahead of game time, even past the end.
        seek(handle, sound->position);
    }
}

void Audio::seek(SoundHandle handle, double seconds) {
    Sound* sound = _state->find(handle);
    if (!sound) {
        return;
    }
    const double length = sound->clip->seconds;
    // A loop wraps, so 5 s in a clip of 2 s becomes 1 s. Otherwise a time past the end is cut to
    // the length; the sound then counts as ended, is not started, and goes in the next `step`
    // unless it is wound back.
    sound->position = within(sound->loop ? std::fmod(seconds, length) : seconds, length);
    if (sound->voice) {
        sound->voice->cue(sound->position);
    }
    if (!sound->ended()) {
        sound->startVoice();
    }
}

bool Audio::isPlaying(SoundHandle handle) const {
    const Sound* sound = _state->find(handle);
    return sound && !sound->paused;
}

void Audio::setVolume(SoundHandle handle, double volume) {
    if (Sound* sound = _state->find(handle)) {
        // A running fade would overwrite the new volume in the next step.
        sound->fade.reset();
        sound->volume = within(volume, 1);
        _state->applyVolume(*sound);
    }
}

double Audio::volume(SoundHandle handle) const {
    const Sound* sound = _state->find(handle);
    // As heard at the listener, so it can be lower than the volume set.
    return sound ? sound->volumeAt(_state->listener) : 0;
}

void Audio::fadeTo(SoundHandle handle, double volume, double seconds, bool stopAtEnd) {
    if (Sound* sound = _state->find(handle); sound && seconds > 0) {
        // Begins at the volume of this moment, so a fade that replaces another goes on without a
        // jump. A time of 0 or less takes effect at once.
        sound->fade = Fade{sound->volume, within(volume, 1), seconds, stopAtEnd};
    } else if (stopAtEnd) {
        stop(handle);
    } else {
        setVolume(handle, volume);
    }
}

void Audio::setTimeCallback(SoundHandle handle, double seconds, std::function<void()> callback) {
    if (Sound* sound = _state->find(handle)) {
        // Kept until replaced, so in a loop it fires once per lap.
        sound->callbackTime = seconds;
        sound->callback = std::move(callback);
    }
}

void Audio::setPosition(SoundHandle handle, Point point, double near, double far) {
    if (Sound* sound = _state->find(handle)) {
        sound->area = Area{point, near, far};
        _state->applyVolume(*sound);
    }
}

void Audio::clearPosition(SoundHandle handle) {
    if (Sound* sound = _state->find(handle)) {
        sound->area.reset();
        _state->applyVolume(*sound);
    }
}

void Audio::setListener(Point point) {
    if (point == _state->listener) {
        return;
    }
    _state->listener = point;
    for (Sound& sound : _state->sounds) {
        if (sound.area) {
            _state->applyVolume(sound);
        }
    }
}

void Audio::step(double seconds) {
    std::vector<SoundHandle> due;
    for (Sound& sound : _state->sounds) {
        // Fades run on while the sound is paused; the position does not.
        if (sound.fade) {
            sound.advanceFade(seconds);
            _state->applyVolume(sound);
        }
        if (!sound.paused && sound.advancePosition(seconds)) {
            due.push_back(sound.handle);
        }
    }
    // Before the endings, so that a callback in a sound's last step can still wind it back.
    const std::exception_ptr failure = _state->runCallbacks(due);
    std::erase_if(_state->sounds, std::mem_fn(&Sound::ended));
    _state->feedMusic();
    // Rethrown last, so that a failed callback does not keep sounds from ending or music from
    // being fed.
    if (failure) {
        std::rethrow_exception(failure);
    }
}

std::vector<Audio::Playing> Audio::playing() const {
    std::vector<Playing> running;
    for (const Sound& sound : _state->sounds) {
        if (!sound.paused) {
            running.push_back({sound.clip->path, sound.volumeAt(_state->listener)});
        }
    }
    return running;
}

std::vector<float> Audio::render(int frames) {
    // Two samples per frame, zeroed, so other outputs give silence of the same length. A negative
    // count gives none.
    std::vector<float> samples(2 * static_cast<std::size_t>(std::max(frames, 0)));
    if (_state->output == Output::Loopback && _state->mixer && !samples.empty()) {
        _state->mixer->render(samples);
    }
    return samples;
}

}  // namespace daytrip
