#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace daytrip::bake {

/// Mono sound at `kRate`.
using Samples = std::vector<float>;
constexpr int kRate = 44100;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

inline double semitonesAbove(double pitch, double semitones) {
    return pitch * std::exp2(semitones / 12);
}

/// Adds a sound to a mix, which grows as needed.
void mixInto(Samples& mix, const Samples& sound, double atSeconds, double gain);
void fadeEnds(Samples& sound, double inSeconds, double outSeconds);

/// Make a loop of that many frames from a longer sound: the first lets notes ring on into the
/// start, the second blends a steady sound's overhang with it.
void wrapAround(Samples& sound, std::size_t frames);
void blendIntoLoop(Samples& sound, std::size_t frames);

/// Scales a sound until its loudest tenth of a second has that RMS, or its peaks get too high.
void setLoudness(Samples& sound, double loudness);

std::string encodeMp3(const Samples& sound);

}  // namespace daytrip::bake
