/*
 * Works on one channel of float samples. Notes are added up with mixInto(), and a loop is closed
 * by wrapAround(), which adds the tail to the start, or by blendIntoLoop(), which cross-fades it.
 * Setting the loudness comes after that, since further mixing would change the level, and encoding
 * is last.
 */
#include "bake/sound/Samples.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace daytrip::bake {
namespace {

constexpr double kHighestPeak = 0.7;
constexpr std::size_t kLoudnessWindow = kRate / 10;
constexpr double kMp3Compression = 0.3;

double dot(const float* first, const float* second, std::size_t count) {
    return std::inner_product(first, first + count, second, 0.0);
}

}  // namespace

// Any gap before the sound becomes silence. The two must be different buffers, as resize() may
// move the mix.
void mixInto(Samples& mix, const Samples& sound, double atSeconds, double gain) {
    const std::size_t start = framesIn(atSeconds);
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        mix[start + i] += static_cast<float>(gain * sound[i]);
    }
}

void fadeEnds(Samples& sound, double inSeconds, double outSeconds) {
    const auto fade = [&](auto sample, double seconds) {
        const std::size_t frames = std::min(framesIn(seconds), sound.size());
        for (std::size_t i = 0; i < frames; ++i, ++sample) {
            // The curve is flat at both ends, so the fade has no kink: 0.25 gives 0.156 and 0.5
            // gives 0.5.
            const float part = static_cast<float>(i) / static_cast<float>(frames);
            *sample *= part * part * (3 - 2 * part);
        }
    };
    fade(sound.begin(), inSeconds);
    fade(sound.rbegin(), outSeconds);
}

void wrapAround(Samples& sound, std::size_t frames) {
    for (std::size_t i = frames; i < sound.size(); ++i) {
        // The remainder also folds tails longer than one loop: with 4 frames, sample 9 lands on 1.
        sound[i % frames] += sound[i];
    }
    sound.resize(frames);
}

void blendIntoLoop(Samples& sound, std::size_t frames) {
    // The sound must have at least this many frames, or the unsigned difference wraps round.
    const std::size_t overhang = std::min(sound.size() - frames, frames);
    float* start = sound.data();
    const float* end = start + frames;
    // Like waves add up and noise does not; allowing for that keeps the level even.
    const double power = std::sqrt(dot(start, start, overhang) * dot(end, end, overhang));
    // Clamped at 0, because a likeness of -1 would make the level 0 halfway and divide by it.
    // Silence has no power and counts as unlike.
    const double likeness = power > 0 ? std::max(0.0, dot(start, end, overhang) / power) : 0;
    // The first sample becomes end[0], which follows the last one kept, so the seam is smooth.
    // Halfway, the level is 1 for equal waves and 0.71 for noise.
    for (std::size_t i = 0; i < overhang; ++i) {
        const double in = static_cast<double>(i) / static_cast<double>(overhang);
        const double out = 1 - in;
        const double level = std::sqrt(in * in + out * out + 2 * in * out * likeness);
        start[i] = static_cast<float>((in * start[i] + out * end[i]) / level);
    }
    sound.resize(frames);
}

void setLoudness(Samples& sound, double loudness) {
    double peak = 0;
    double energy = 0;
    double mostEnergy = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double leaving = i < kLoudnessWindow ? 0 : sound[i - kLoudnessWindow];
        // The sum of squares over the last window. A sound shorter than the window is still
        // divided by its full length below, so it counts as quieter.
        energy += double{sound[i]} * sound[i] - leaving * leaving;
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max<double>(peak, std::abs(sound[i]));
    }
    // A NaN sample does not show in the peak but stays in the energy.
    if (!(peak > 0) || !std::isfinite(energy)) {
        throw std::runtime_error("the recipe makes no sound");
    }
    // With an RMS of 0.2, a peak of 1 and a target of 0.16, loudness asks for 0.8 but the peak
    // allows 0.7, which wins.
    const double gain =
        std::min(loudness / std::sqrt(mostEnergy / kLoudnessWindow), kHighestPeak / peak);
    for (float& sample : sound) {
        sample *= static_cast<float>(gain);
    }
}

std::string encodeMp3(const Samples& sound) {
    const std::unique_ptr<FILE, int (*)(FILE*)> scratch(std::tmpfile(), std::fclose);
    SF_INFO info{
        .samplerate = kRate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    // The 0 keeps the descriptor open after sf_close(), as the scratch file is read back
    // afterwards.
    SNDFILE* file = scratch ? sf_open_fd(fileno(scratch.get()), SFM_WRITE, &info, 0) : nullptr;
    if (!file) {
        throw std::runtime_error(std::string("cannot encode an MP3: ") + sf_strerror(nullptr));
    }
    double compression = kMp3Compression;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    const bool written = sf_write_float(file, sound.data(), std::ssize(sound)) == std::ssize(sound);
    // Closing writes out what the encoder still holds, so it must come before the size is taken.
    const bool closed = sf_close(file) == 0;

    std::fseek(scratch.get(), 0, SEEK_END);
    std::string bytes(std::ftell(scratch.get()), '\0');
    std::rewind(scratch.get());
    if (!written || !closed || std::fread(bytes.data(), bytes.size(), 1, scratch.get()) != 1) {
        throw std::runtime_error("cannot encode an MP3");
    }
    return bytes;
}

}  // namespace daytrip::bake
