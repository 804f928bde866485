#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace daytrip {

/// Decodes a sound file that lies in memory.
class SoundFile {
public:
    explicit SoundFile(std::shared_ptr<const std::string> bytes);
    ~SoundFile();

    /// False unless the bytes are a mono or stereo sound with some length.
    bool valid() const;
    int channels() const;
    int rate() const;
    std::int64_t frames() const;

    /// Fills `samples` as far as the sound goes on, and answers how many it filled.
    std::size_t read(std::span<std::int16_t> samples);
    void seek(std::int64_t frame);

    /// The bytes of a mono MP3 file; empty when it cannot be made.
    static std::string encodeMp3(std::span<const float> samples, int rate);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace daytrip
