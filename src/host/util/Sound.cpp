/*
 * Starts and steers sounds through the current host's audio, and keeps in the host's globals what
 * later calls need: the mute flag, the last effect and the music handles. Effects of both
 * namespaces start in `startEffect`, so muting and the `onEffect` hook cover them alike. Music
 * goes straight to the audio and is not muted by `silently`.
 */
#include "host/util/Sound.h"

#include <fmt/format.h>

#include "engine/scene/Stage.h"
#include "host/shell/Host.h"

namespace daytrip {
namespace {

Audio& audio() {
    return Host::current().audio();
}

Host::Globals& globals() {
    return Host::current().globals();
}

SoundHandle startEffect(std::string_view path, std::optional<bool> loop, double volume) {
    // A muted effect returns before the hook runs and leaves `lastEffect` alone, so `stopNowSound`
    // still means the last one that was really started.
    if (globals().effectsMuted) {
        return {};
    }
    if (globals().onEffect) {
        globals().onEffect(path);
    }
    return globals().lastEffect = audio().playEffect(path, loop, volume);
}

}  // namespace

std::string soundEffect::pathOf(SoundId id) {
    return fmt::format("effect/sfx{}.mp3", id.number);
}

SoundHandle soundEffect::playEffectsfx(SoundId id) {
    return id.number == 0 ? SoundHandle() : startEffect(pathOf(id), {}, 1);
}

void soundEffect::stopNowSound() {
    audio().stop(globals().lastEffect);
}

void soundEffect::silently(const std::function<void()>& code) {
    // Restoring the earlier value, not false, lets calls nest: an inner one leaves the outer one
    // muted. Effects that the code only schedules for later are heard.
    const bool before = std::exchange(globals().effectsMuted, true);
    Stage::current().guarded(code);
    globals().effectsMuted = before;
}

double soundEffect::soundDuration(SoundId id, double otherwise) {
    const double seconds = audio().duration(pathOf(id));
    // A length of 0 or less counts as unknown and gives `otherwise`.
    return seconds > 0 ? seconds : otherwise;
}

SoundHandle sound::playSound(std::string_view path, bool loop, double volume) {
    return startEffect(path, loop, volume);
}

SoundHandle sound::stopSound(SoundHandle handle) {
    audio().stop(handle);
    return {};
}

void sound::pauseSound(SoundHandle handle) {
    audio().pause(handle);
}

void sound::resumeSound(SoundHandle handle) {
    audio().resume(handle);
}

void sound::seek(SoundHandle handle, double seconds) {
    audio().seek(handle, seconds);
}

bool sound::isPlaying(SoundHandle handle) {
    return audio().isPlaying(handle);
}

double sound::getVolume(SoundHandle handle) {
    return audio().volume(handle);
}

void sound::setTimeCallback(SoundHandle handle, double seconds, std::function<void()> callback) {
    audio().setTimeCallback(handle, seconds, std::move(callback));
}

void sound::voiceFadeTo(SoundHandle handle, double volume, double seconds) {
    audio().fadeTo(handle, volume, seconds);
}

void sound::voiceFadeIn(SoundHandle handle, double seconds) {
    // Set first, so that the fade starts from silence whatever the volume was.
    audio().setVolume(handle, 0);
    audio().fadeTo(handle, 1, seconds);
}

void sound::voiceFadeOut(SoundHandle handle, double seconds) {
    audio().fadeTo(handle, 0, seconds, true);
}

std::vector<SoundHandle> sound::playMultipleMusic(const std::vector<std::string>& paths) {
    // The globals hold one set of tracks; storing a new one over a running one would lose the
    // handles needed to stop it.
    stopMultipleMusic();
    return globals().multipleMusic = audio().playMusic(paths);
}

void sound::stopMultipleMusic() {
    // The exchange empties the stored list, so a second call finds nothing to stop.
    for (const SoundHandle track : std::exchange(globals().multipleMusic, {})) {
        audio().stop(track);
    }
}

SoundHandle sound::playMusicBackground(int number) {
    stopMusic();
    globals().backgroundMusic = audio().playMusic({fmt::format("music/bgm{}.mp3", number)}).front();
    // `playMusic` starts its tracks silent, so without this the background track would not be
    // heard.
    audio().setVolume(globals().backgroundMusic, 1);
    return globals().backgroundMusic;
}

void sound::stopMusic() {
    audio().stop(globals().backgroundMusic);
}

void sound::setSoundAreaCenter(Point point) {
    globals().listener = point;
    audio().setListener(point);
}

void sound::stopSoundArea(SoundHandle handle) {
    audio().clearPosition(handle);
}

}  // namespace daytrip
