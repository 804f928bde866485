/*
 * Turns a song in text form into samples that loop. Band checks the text once, and each part then
 * mixes its notes into one shared buffer through hit(). finish() adds the echo and folds what
 * rings past the end onto the start. It moves the buffer out, so it has to come last.
 */
#include "bake/sound/Music.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "bake/sound/Voices.h"

namespace daytrip::bake {
namespace {

constexpr std::array kMajorScale{0, 2, 4, 5, 7, 9, 11};
constexpr double kRingsOn = 0.6;
constexpr double kEchoGain = 0.16;
/// In half beats.
constexpr double kEchoDelay = 1.5;

class Band {
public:
    explicit Band(const Song& song) : _song(song), _tune(song.tune), _chords(song.chords) {
        // Taken from the first space, so it must be read before the spaces are erased. The check
        // below rules out 0, by which accompanyAt() divides.
        _barLength = static_cast<int>(std::min(_tune.find(' '), _tune.size()));
        std::erase(_tune, ' ');
        std::erase(_chords, ' ');
        if (_barLength == 0 || _tune.size() != _chords.size() * _barLength ||
            _tune.find_first_not_of("123456789-.") != std::string::npos ||
            _chords.find_first_not_of("1234567") != std::string::npos) {
            throw std::runtime_error("its song needs bars of one length, and a chord for each");
        }
    }

    void playTune(const Voice& voice, int octave) {
        for (std::size_t at = 0; at < _tune.size(); ++at) {
            // '-' and '.' sort below '1' in ASCII, so just the digits start a note. In "3--." the
            // '3' lasts 3 half beats.
            if (_tune[at] >= '1') {
                const auto end = std::min(_tune.find_first_not_of('-', at + 1), _tune.size());
                note(voice, _tune[at] - '1' + 7 * octave, static_cast<double>(at),
                     static_cast<double>(end - at), voice.steady ? 0.8 : 1);
            }
        }
    }

    void accompany(std::string_view part, const Voice& voice) {
        for (int at = 0; at < std::ssize(_tune); ++at) {
            accompanyAt(part, voice, at);
        }
    }

    Samples finish() {
        // The echo needs a copy, as mixInto() changes the buffer while it reads the sound. It
        // comes before the wrap so that its tail is folded in too.
        mixInto(_mix, Samples(_mix), secondsOf(kEchoDelay), kEchoGain);
        wrapAround(_mix, framesIn(secondsOf(static_cast<double>(_tune.size()))));
        return std::move(_mix);
    }

private:
    // A beat lasts 60 / tempo seconds: at tempo 120 a half beat takes 0.25 s.
    double secondsOf(double halfBeats) const { return halfBeats * 30 / _song.tempo; }

    /// `step` counts the scale from 0 at the key, and may lie octaves above or below it.
    void note(const Voice& voice, int step, double at, double halfBeats, double gain) {
        // Rounds down below 0 too: step -3 gives octave -1 and scale entry 4, so -12 + 7 = -5
        // semitones. Integer division would give a negative index.
        const int octave = static_cast<int>(std::floor(step / 7.0));
        const double pitch =
            semitonesAbove(_song.key, 12 * octave + kMajorScale[step - 7 * octave]);
        const double seconds = secondsOf(halfBeats) + (voice.steady ? 0 : kRingsOn);
        hit(voice, {pitch, seconds}, at, gain);
    }

    void hit(const Voice& voice, const Note& note, double at, double gain) {
        // A repeated note is played once and reused; the random gain below varies the repeats.
        Samples& sound = _played[{&voice, note.pitch, note.seconds}];
        if (sound.empty()) {
            sound = voice.play(note, _random);
        }
        mixInto(_mix, sound, secondsOf(at), gain * _random.real(0.88, 1));
    }

    /// All chords lie in the octave below the key, so that they move little.
    void chord(const Voice& voice, int root, int at, double halfBeats, double gain) {
        // Root 4 gives steps 4, 6 and 8, which become -3, -1 and -6.
        for (const int step : {root, root + 2, root + 4}) {
            note(voice, step % 7 - 7, at, halfBeats, gain);
        }
    }

    void accompanyAt(std::string_view part, const Voice& voice, int at) {
        const int root = _chords[at / _barLength] - '1';
        const int inBar = at % _barLength;
        // In a bar of 8 half beats, 0 and 4 are strong, which leaves 2 and 6 for the offbeat; in a
        // bar of 6 just 0 is strong.
        const bool strong = inBar == 0 || (_barLength == 8 && inBar == 4);
        if (part == "chords") {
            if (inBar == 0) {
                chord(voice, root, at, _barLength, voice.steady ? 0.16 : 0.3);
            }
        } else if (part == "offbeat") {
            if (inBar % 2 == 0 && !strong) {
                chord(voice, root, at, 1, 0.24);
            }
        } else if (part == "arpeggio") {
            constexpr std::array kRipple{0, 2, 4, 7, 4, 2, 4, 2};
            note(voice, root + kRipple[inBar % 8] - 7, at, 1, 0.33);
        } else if (part == "bass") {
            if (strong) {
                // The second strong note lies four steps above the root before folding: root 4
                // plays -10, then -13.
                note(voice, (inBar == 0 ? root : root + 4) % 7 - 14, at, 3, 0.6);
            }
        } else if (part == "beat") {
            if (inBar % 2 == 0) {
                hit(voice, {strong ? 90.0 : 150.0, 0.16}, at, strong ? 0.55 : 0.3);
            }
        } else if (part == "shaker") {
            hit(voice, {4000, 0.08}, at, inBar % 2 ? 0.12 : 0.06);
        } else {
            throw std::runtime_error(fmt::format("there is no part \"{}\"", part));
        }
    }

    const Song& _song;
    std::string _tune;
    std::string _chords;
    int _barLength = 0;
    Samples _mix;
    Random _random;
    std::map<std::tuple<const Voice*, double, double>, Samples> _played;
};

}  // namespace

Samples playSong(const Song& song, const std::map<std::string, std::string>& parts, int octave) {
    Band band(song);
    for (const auto& [part, voice] : parts) {
        if (part == "tune") {
            band.playTune(voiceNamed(voice), octave);
        } else {
            band.accompany(part, voiceNamed(voice));
        }
    }
    return band.finish();
}

}  // namespace daytrip::bake
