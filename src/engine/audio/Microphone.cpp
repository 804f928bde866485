/*
 * Records mono sound through OpenAL's capture device and changes the speed and pitch of recorded
 * samples. The recorder opens the device at start, leaves OpenAL to collect 16-bit samples, and
 * hands them over as floats in one go at stop. The voice change works on any span of samples: it
 * takes overlapping grains, shifts each to continue the wave of the one before, and sums them
 * under a window.
 */
#include "engine/audio/Microphone.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/QuietConsole.h"
#include "engine/base/Geometry.h"

namespace daytrip {
namespace {

constexpr int kLongestRecording = 30 * Microphone::kRate;
/// A changed voice is pieced together from grains that overlap by half.
constexpr int kGrain = 1024;
/// How far a grain may be shifted to continue the wave of the one before: one low voice's period.
constexpr int kLargestShift = 512;

class DeviceMicrophone final : public Microphone {
public:
    bool available() const override {
        const QuietConsole quiet;
        const ALCchar* names = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER);
        // OpenAL answers with a list of names; an empty first name means that no device can
        // record.
        return names && *names;
    }

    bool start() override {
        const QuietConsole quiet;
        _device.reset(alcCaptureOpenDevice(nullptr, kRate, AL_FORMAT_MONO16, kLongestRecording));
        if (_device) {
            alcCaptureStart(_device.get());
        }
        return _device != nullptr;
    }

    std::vector<float> stop() override {
        // Without a successful start there is nothing to read, and the answer is empty.
        if (!_device) {
            return {};
        }
        ALCint count = 0;
        alcGetIntegerv(_device.get(), ALC_CAPTURE_SAMPLES, 1, &count);
        std::vector<std::int16_t> heard(count);
        if (count > 0) {
            alcCaptureSamples(_device.get(), heard.data(), count);
        }
        alcCaptureStop(_device.get());
        _device.reset();
        std::vector<float> samples(heard.size());
        // Maps the 16-bit range to -1 up to just under 1: -32768 gives -1, 16384 gives 0.5.
        std::ranges::transform(heard, samples.begin(), [](float each) { return each / 32768; });
        return samples;
    }

private:
    std::unique_ptr<ALCdevice, decltype(&alcCaptureCloseDevice)> _device{nullptr,
                                                                         alcCaptureCloseDevice};
};

double sampleAt(std::span<const float> samples, double position) {
    const auto index = static_cast<std::size_t>(std::max(position, 0.0));
    // Outside the recording there is silence. Adding to the index, not subtracting from the size,
    // keeps the test right for an empty span.
    if (position < 0 || index + 1 >= samples.size()) {
        return 0;
    }
    return std::lerp(samples[index], samples[index + 1], position - std::floor(position));
}

/// The position near `wanted` where the wave looks most as it does at `model`.
double bestMatch(std::span<const float> samples, double model, double wanted) {
    double best = wanted;
    // Only a positive likeness replaces the wanted position, so silence leaves the grain
    // unshifted.
    double bestLikeness = 0;
    for (int shift = -kLargestShift / 2; shift < kLargestShift / 2; shift += 2) {
        double likeness = 0;
        for (int i = 0; i < kGrain / 2; i += 8) {
            likeness += sampleAt(samples, model + i) * sampleAt(samples, wanted + shift + i);
        }
        if (likeness > bestLikeness) {
            bestLikeness = likeness;
            best = wanted + shift;
        }
    }
    return best;
}

}  // namespace

std::unique_ptr<Microphone> Microphone::ofDevice() {
    return std::make_unique<DeviceMicrophone>();
}

std::vector<float> changeVoice(std::span<const float> samples, double speed, double pitch) {
    // The speed must be above 0: at speed 2, 44100 samples become 22050.
    std::vector<float> changed(std::lround(static_cast<double>(samples.size()) / speed));
    double continuation = 0;
    for (std::size_t start = 0; start < changed.size(); start += kGrain / 2) {
        const double from = bestMatch(samples, continuation, static_cast<double>(start) * speed);
        for (int i = 0; i < kGrain && start + i < changed.size(); ++i) {
            // The weights of two overlapping grains add up to 1 (at i = 256 and 768 both are 0.5),
            // so the loudness stays even across the seams.
            const double window = 0.5 - 0.5 * std::cos(2 * kPi * i / kGrain);
            changed[start + i] += static_cast<float>(window * sampleAt(samples, from + i * pitch));
        }
        // Where this grain's reading stands when the next one sets in: at pitch 1.5, 768 samples
        // past its beginning.
        continuation = from + pitch * kGrain / 2;
    }
    return changed;
}

}  // namespace daytrip
