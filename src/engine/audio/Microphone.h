#pragma once

#include <memory>
#include <span>
#include <vector>

namespace daytrip {

/// Records mono sound.
class Microphone {
public:
    static constexpr int kRate = 44100;

    /// The device's own. It is open only between `start` and `stop`, and keeps half a minute.
    static std::unique_ptr<Microphone> ofDevice();
    virtual ~Microphone() = default;

    virtual bool available() const = 0;
    /// False when it cannot be opened.
    virtual bool start() = 0;
    /// What was heard since `start`.
    virtual std::vector<float> stop() = 0;
};

/// Plays a recording `speed` times as fast and `pitch` times as high, each apart from the other.
std::vector<float> changeVoice(std::span<const float> samples, double speed, double pitch);

}  // namespace daytrip
