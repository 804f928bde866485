#pragma once

#include <string_view>

#include "bake/sound/Samples.h"
#include "engine/base/Random.h"

namespace daytrip::bake {

struct Note {
    double pitch = 440;  ///< In hertz; for a noise, the middle of its colour.
    double seconds = 0.3;
    double glide = 1;     ///< The pitch at the end, as a multiple of that at the start.
    double overhang = 0;  ///< A note with an overhang sounds on for so long, and is not faded.
};

struct Voice {
    std::string_view name;
    bool steady;  ///< Keeps its level for as long as the note lasts, where others die away.
    Samples (*make)(const Note&, Random&);

    /// The note, at the same loudness in every voice.
    Samples play(const Note& note, Random& random) const;
};

/// Throws when there is no such voice.
const Voice& voiceNamed(std::string_view name);

}  // namespace daytrip::bake
