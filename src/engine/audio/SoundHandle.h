#pragma once

#include <cstdint>

namespace daytrip {

/// Names one playing of a sound. Ids are never used twice, so an empty handle, or one whose sound
/// has ended, may be passed anywhere and does nothing.
struct SoundHandle {
    std::uint64_t id = 0;

    /// Whether it was ever given a sound; `Audio::isPlaying` tells whether that still runs.
    explicit operator bool() const { return id != 0; }
    bool operator==(const SoundHandle&) const = default;
};

}  // namespace daytrip
