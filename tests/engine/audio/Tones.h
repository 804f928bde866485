/*
 * Makes a sine tone at kToneRate samples a second and measures how strong one pitch is in a sound,
 * by summing the samples against a unit vector that turns at that pitch.
 */
#pragma once

#include <cmath>
#include <complex>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip {

constexpr int kToneRate = 44100;

inline std::vector<float> sineTone(double pitch, double seconds, double level = 0.4) {
    std::vector<float> samples(std::lround(seconds * kToneRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(level * std::sin(2 * kPi * pitch * i / kToneRate));
    }
    return samples;
}

/// The amplitude of one pitch in a sound.
inline double levelOf(double pitch, std::span<const float> samples) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += double{samples[i]} * std::polar(1.0, 2 * kPi * pitch * i / kToneRate);
    }
    // A steady sine of level A sums to about A * n / 2, hence the doubling; at least one sample is
    // needed.
    return 2 * std::abs(sum) / samples.size();
}

}  // namespace daytrip
