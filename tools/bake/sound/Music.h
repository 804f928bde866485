#pragma once

#include <map>
#include <string>

#include "bake/sound/Samples.h"

namespace daytrip::bake {

/// A piece in a major key. All tracks of one song have the same length and fit together.
struct Song {
    double tempo;  ///< Beats a minute.
    double key;    ///< The pitch of step 1, in hertz.
    /// A step of the scale for each bar.
    std::string chords;
    /// A sign for each half beat: a step 1 to 9, '-' holds, '.' rests; spaces part the bars.
    std::string tune;
};

/// One seamless loop of the song. `parts` names a voice for each part that plays: "tune",
/// "chords", "offbeat", "arpeggio", "bass", "beat", "shaker". The tune is moved by `octave`.
Samples playSong(const Song& song, const std::map<std::string, std::string>& parts, int octave);

}  // namespace daytrip::bake
