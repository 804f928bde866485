#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/base/Geometry.h"
#include "host/util/SoundId.h"

// Whether an effect loops is part of its recipe. All sounds end with their scene, and a handle may
// be used after its sound has ended.

namespace daytrip::soundEffect {

SoundHandle playEffectsfx(SoundId id);
/// Stops the effect that was started last.
void stopNowSound();
/// Runs code whose effects are not to be heard, such as showing a saved state.
void silently(const std::function<void()>& code);
double soundDuration(SoundId id, double otherwise);
std::string pathOf(SoundId id);

}  // namespace daytrip::soundEffect

namespace daytrip::sound {

SoundHandle playSound(std::string_view path, bool loop, double volume = 1);
/// Answers the empty handle: `_hum = sound::stopSound(_hum)`.
SoundHandle stopSound(SoundHandle handle);
inline void stop(SoundHandle handle) {
    stopSound(handle);
}
void pauseSound(SoundHandle handle);
void resumeSound(SoundHandle handle);
void seek(SoundHandle handle, double seconds);
bool isPlaying(SoundHandle handle);
/// After fall-off, also while paused.
double getVolume(SoundHandle handle);
void setTimeCallback(SoundHandle handle, double seconds, std::function<void()> callback);

void voiceFadeTo(SoundHandle handle, double volume, double seconds);
/// From silence to full volume.
void voiceFadeIn(SoundHandle handle, double seconds);
/// Ends the sound once it is silent.
void voiceFadeOut(SoundHandle handle, double seconds);

/// Starts looping tracks together and silent.
std::vector<SoundHandle> playMultipleMusic(const std::vector<std::string>& paths);
void stopMultipleMusic();
/// Plays "music/bgm" + number + ".mp3" at full volume, in place of the last track played this way
/// and beside those of `playMultipleMusic`.
SoundHandle playMusicBackground(int number);
/// Stops the track of `playMusicBackground`.
void stopMusic();

/// The listener, in the world root's space. The host keeps its x under the middle of the view.
void setSoundAreaCenter(Point point);
void stopSoundArea(SoundHandle handle);

}  // namespace daytrip::sound
