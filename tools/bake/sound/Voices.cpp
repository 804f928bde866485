/*
 * Turns a note into samples in one of the voices of a fixed table. A caller finds a voice by name
 * and plays it; the voice's function makes the raw sound, and the end fades and loudness are
 * settled afterwards in one place. Most voices hand `fill` a lambda that works out one sample at a
 * time, while the grainy ones lay many short sounds over one another. Oscillators and filters
 * belong to a single call and carry state from sample to sample, so samples must be made in order,
 * once each.
 */
#include "bake/sound/Voices.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <numbers>
#include <stdexcept>

namespace daytrip::bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Well under half the sample rate of 44100, above which a partial would fold back as a wrong,
// lower tone.
constexpr double kHighestPartial = 9000;
constexpr double kNoteLoudness = 0.05;

// Building blocks

double wave(double turns) {
    return std::sin(kTurn * turns);
}

double noise(Random& random) {
    return random.real(-1, 1);
}

/// Counts the turns of a pitch that may change.
struct Phase {
    double turns = 0;
    // Adding up small steps keeps the wave continuous while the pitch changes; computing pitch
    // times time would make it jump. At 441 Hz each call adds 0.01 turns, so call it exactly once
    // a sample.
    double advance(double pitch) { return turns += pitch / kRate; }
};

/// A state-variable filter; the higher `sharpness`, the more it rings.
struct Filter {
    double first = 0;
    double second = 0;
    double band = 0;
    double low = 0;

    Filter& feed(double input, double pitch, double sharpness) {
        // The tangent grows without bound towards half the sample rate, so the pitch is capped
        // first; at the cap of 9000 Hz, g is about 0.75.
        const double g = std::tan(kTurn / 2 * std::min(pitch, kHighestPartial) / kRate);
        const double middle = (first + g * (input - second)) / (1 + g * (g + 1 / sharpness));
        low = second + g * middle;
        // Dividing by the sharpness keeps the gain at the centre pitch at 1, so a sharper filter
        // gets narrower rather than louder there.
        band = middle / sharpness;
        first = 2 * middle - first;
        // The two states carry over to the next sample. `low` and `middle` must be worked out from
        // the old states before these lines overwrite them.
        second = 2 * low - second;
        return *this;
    }
};

/// Noise around a pitch, with the hiss above it taken off.
struct Colour {
    Filter shape;
    Filter soften;
    double next(Random& random, double pitch, double sharpness) {
        // The second filter sits an octave above the first and barely rings. Both obey the pitch
        // cap, so from 4500 Hz up the second stays at 9000 Hz.
        return soften.feed(shape.feed(noise(random), pitch, sharpness).band, 2 * pitch, 0.7).low;
    }
};

// What a voice may know of the sample it is making. In an overhang `part` runs on past 1: a note
// of 2 seconds with 1 more of overhang ends near 1.5.
struct Moment {
    double time;
    double part;  ///< 0 at the note's start, 1 at its end.
    double pitch;

    // Falls to e^-6, about 0.0025, by the note's end at speed 1. It depends on `part`, so longer
    // notes die away more slowly, and a speed of 0 holds the level at 1.
    double decay(double speed = 1) const { return std::exp(-6 * speed * part); }
    // A squared half wave: 0 at both ends of the note and 1 in its middle. In an overhang it
    // starts over, just as it did at the note's start.
    double arch() const { return std::pow(wave(part / 2), 2); }
};

// Calls `sampleAt` once for each frame, from first to last, which the lambdas with phases and
// filters count on. The buffer covers the overhang too, but `part` is measured against the note's
// own length.
Samples fill(const Note& note, auto sampleAt) {
    Samples sound(framesIn(note.seconds + note.overhang));
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double time = static_cast<double>(i) / kRate;
        const double part = time / note.seconds;
        // The glide is even in musical steps, not in hertz: from 440 Hz with a glide of 2, the
        // middle of the note is at 622 Hz, not 660.
        const double pitch = note.glide == 1 ? note.pitch : note.pitch * std::pow(note.glide, part);
        sound[i] = static_cast<float>(sampleAt(Moment{time, part, pitch}));
    }
    return sound;
}

// One sine of a tone. The default decay of 0 makes it last at full level, which the steady voices
// rely on.
struct Partial {
    double multiple;
    double level;
    double decay = 0;
};

// All partials are multiples of one phase, so they stay in step through glides and the vibrato of
// five swings a second.
Samples tone(const Note& note, std::initializer_list<Partial> partials, double vibrato = 0) {
    Phase phase;
    return fill(note, [&](Moment now) {
        phase.advance(now.pitch * (1 + vibrato * wave(5 * now.time)));
        double sum = 0;
        for (const Partial& partial : partials) {
            // Tested for each sample, as a glide can carry a partial over the limit midway. The
            // marimba's 9.2 partial, for one, is left out from about 978 Hz.
            if (partial.multiple * now.pitch < kHighestPartial) {
                sum +=
                    partial.level * now.decay(partial.decay) * wave(partial.multiple * phase.turns);
            }
        }
        return sum;
    });
}

/// Strews short notes of another voice over the note: `rate` a second, up to `octaves` off pitch.
Samples strew(const Note& note, Random& random, decltype(Voice::make) grain, double grainSeconds,
              double rate, double octaves) {
    const double length = note.seconds + note.overhang;
    Samples sound;
    // Uneven gaps keep the grains from sounding like a rhythm. At a rate of 22 they lie between 14
    // and 77 milliseconds apart, and the first grain starts at once.
    for (double time = 0; time < length; time += random.real(0.3, 1.7) / rate) {
        // A grain follows the note's glide up to its own start, then strays: with 0.4 octaves, to
        // between 0.76 and 1.32 times the pitch. It has no glide of its own.
        const double pitch = note.pitch * std::pow(note.glide, time / note.seconds) *
                             std::exp2(octaves * noise(random));
        Samples one = grain({pitch, grainSeconds}, random);
        // Grains are cut off while they may still be sounding; without these short fades each
        // would begin or end with a click.
        fadeEnds(one, 0.001, 0.004);
        mixInto(sound, one, time, random.real(0.3, 1));
    }
    // The last grains can reach beyond the end and the mix may also stop short of it, so the
    // length is set exactly here.
    sound.resize(framesIn(length));
    return sound;
}

// Takes its first sound by value to mix into that copy. The result is as long as the longer of the
// two.
Samples mixed(Samples sound, const Samples& other, double gain) {
    mixInto(sound, other, 0, gain);
    return sound;
}

// Instruments

Samples marimba(const Note& note, Random&) {
    return tone(note, {{1, 1, 1}, {4, 0.25, 4}, {9.2, 0.05, 9}});
}

Samples pluck(const Note& note, Random&) {
    return tone(note, {{1, 1, 0.8}, {2, 0.55, 1.2}, {3, 0.3, 1.8}, {4, 0.14, 2.6}, {5, 0.07, 4}});
}

Samples chime(const Note& note, Random&) {
    return tone(note, {{1, 1, 0.9}, {2, 0.25, 1.5}, {3, 0.1, 2}, {5.4, 0.04, 5}});
}

// The partials at 1 and 1.004 drift in and out of step, which makes the bell throb: twice a second
// at 500 Hz. The steel drum does the same with 2 and 2.01.
Samples bell(const Note& note, Random&) {
    return tone(note, {{1, 1, 0.8}, {1.004, 0.4, 0.8}, {2.76, 0.35, 1.4}, {5.4, 0.12, 3}});
}

Samples steelDrum(const Note& note, Random&) {
    return tone(note, {{1, 1, 1}, {2, 0.7, 0.9}, {2.01, 0.25, 1}, {3, 0.25, 2}, {4.02, 0.1, 3}});
}

Samples beep(const Note& note, Random&) {
    return tone(note, {{1, 1}, {3, 0.12}, {5, 0.03}});
}

Samples flute(const Note& note, Random&) {
    return tone(note, {{1, 1}, {2, 0.18}, {3, 0.06}}, 0.005);
}

Samples organ(const Note& note, Random&) {
    return tone(note, {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.15}, {6, 0.05}}, 0.003);
}

// In effect two notes a fifth apart: 1.5 and 4.5 belong to the upper one, 3 and 6 to both.
Samples horn(const Note& note, Random&) {
    return tone(note, {{1, 1}, {1.5, 0.6}, {2, 0.8}, {3, 0.8}, {4, 0.35}, {4.5, 0.25}, {6, 0.2}});
}

// Knocks and toys

Samples pop(const Note& note, Random&) {
    Phase phase;
    return fill(note, [&](Moment now) {
        // The pitch climbs from 0.6 to 2.6 times the note's while the sound dies away.
        return now.decay() * wave(phase.advance(now.pitch * (0.6 + 2 * now.part)));
    });
}

Samples tick(const Note& note, Random& random) {
    Colour colour;
    return fill(note,
                [&](Moment now) { return now.decay() * colour.next(random, now.pitch, 1.5); });
}

Samples click(const Note& note, Random& random) {
    return mixed(tone(note, {{1, 1, 2}, {1.7, 0.4, 4}}), tick({2 * note.pitch, 0.015}, random), 2);
}

Samples knock(const Note& note, Random& random) {
    return mixed(tone(note, {{1, 1, 1.3}, {2.3, 0.5, 2.5}, {3.9, 0.2, 4}}),
                 tick({4 * note.pitch, 0.03}, random), 1.5);
}

Samples thud(const Note& note, Random& random) {
    Phase phase;
    Colour colour;
    return fill(note, [&](Moment now) {
        // The pitch starts an octave high and drops quickly: a quarter of the way in, it is only
        // 5% above the note's.
        return now.decay() * wave(phase.advance(now.pitch * (1 + now.decay(2)))) +
               3 * now.decay(2.5) * colour.next(random, 3 * now.pitch, 1);
    });
}

Samples boing(const Note& note, Random&) {
    Phase phase;
    return fill(note, [&](Moment now) {
        // The pitch wobbles 14 times a second, by 25% at first and by about 2% at the end.
        phase.advance(now.pitch * (1 + 0.25 * now.decay(0.4) * wave(14 * now.time)));
        return now.decay(0.7) * (wave(phase.turns) + 0.35 * wave(2 * phase.turns));
    });
}

Samples sparkle(const Note& note, Random& random) {
    Samples sound = strew(note, random, chime, 0.3, 22, 0.4);
    fadeEnds(sound, 0, note.seconds * 0.7);
    return sound;
}

Samples rattle(const Note& note, Random& random) {
    return strew(note, random, knock, 0.06, 22, 0.3);
}

Samples crunch(const Note& note, Random& random) {
    Samples sound = strew(note, random, tick, 0.025, 140, 0.8);
    // Grains come at an even rate throughout, so this fade over the whole note is what makes the
    // sound die away.
    fadeEnds(sound, 0, note.seconds);
    return sound;
}

Samples rustle(const Note& note, Random& random) {
    return strew(note, random, tick, 0.09, 60, 0.6);
}

Samples creak(const Note& note, Random& random) {
    Phase slips;
    Filter wood;
    return fill(note, [&](Moment now) {
        // Taken before the phase moves on, so that passing a whole number of turns can be noticed
        // below.
        const double before = std::floor(slips.turns);
        // Slips come at about a ninth of the pitch, unevenly, as each step is scaled at random. A
        // slip feeds the filter a single sample of 1, and its ringing is what is heard.
        const bool slipped = slips.advance(now.pitch / 9 * random.real(0, 2)) >= before + 1;
        return now.arch() * wood.feed(slipped ? 1 : 0, now.pitch, 9).band;
    });
}

Samples squeak(const Note& note, Random&) {
    Phase phase;
    return fill(note, [&](Moment now) {
        // Squaring turns both halves of the wave into strokes, so there are four a second, each
        // rising in pitch as it gets louder.
        const double stroke = std::pow(wave(2 * now.time), 2);
        phase.advance(now.pitch * (0.85 + 0.3 * stroke + 0.02 * wave(45 * now.time)));
        return stroke * (wave(phase.turns) + 0.2 * wave(2 * phase.turns));
    });
}

// Machines

Samples motor(const Note& note, Random& random) {
    Phase phase;
    Colour colour;
    return fill(note, [&](Moment now) {
        const double turns = phase.advance(now.pitch);
        const double hum =
            wave(turns) + 0.7 * wave(2 * turns) + 0.45 * wave(3 * turns) + 0.2 * wave(5 * turns);
        // The level throbs once in ten turns of the phase, so the throbbing speeds up and slows
        // down with the motor's pitch.
        return (0.7 + 0.3 * wave(turns / 10)) * (hum + 3 * colour.next(random, 6 * now.pitch, 1));
    });
}

Samples ratchet(const Note& note, Random& random) {
    constexpr double kTooth = 1.0 / 12;
    Samples sound;
    for (int tooth = 0; tooth * kTooth < note.seconds + note.overhang; ++tooth) {
        const double pitch = note.pitch * std::pow(note.glide, tooth * kTooth / note.seconds);
        // Twelve teeth a second, every second one softer. The first falls 25 milliseconds in
        // rather than right on the note's start.
        mixInto(sound, knock({pitch, 0.05}, random), (tooth + 0.3) * kTooth, tooth % 2 ? 0.6 : 1);
    }
    sound.resize(framesIn(note.seconds + note.overhang));
    return sound;
}

// Air, water and fire

Samples hiss(const Note& note, Random& random) {
    Colour colour;
    return fill(note, [&](Moment now) { return colour.next(random, now.pitch, 0.8); });
}

Samples whoosh(const Note& note, Random& random) {
    Colour colour;
    return fill(note, [&](Moment now) { return now.arch() * colour.next(random, now.pitch, 2); });
}

Samples wind(const Note& note, Random& random) {
    Colour colour;
    return fill(note, [&](Moment now) {
        const double gust = 1 + 0.4 * now.arch() + 0.12 * wave(3 * now.part);
        return now.arch() * colour.next(random, now.pitch * gust, 7);
    });
}

Samples waves(const Note& note, Random& random) {
    Colour colour;
    return fill(note, [&](Moment now) {
        // The level never drops below 0.3, and the noise brightens from 0.6 to 1.6 times the pitch
        // as the swell peaks.
        return (0.3 + 0.7 * now.arch()) * colour.next(random, now.pitch * (0.6 + now.arch()), 0.6);
    });
}

Samples bubbles(const Note& note, Random& random) {
    return strew(note, random, pop, 0.09, 13, 0.6);
}

Samples water(const Note& note, Random& random) {
    return mixed(hiss(note, random), strew(note, random, pop, 0.035, 90, 0.9), 0.22);
}

Samples splash(const Note& note, Random& random) {
    // The third value is a glide: the water falls to 0.6 of its pitch while a pop an octave below
    // the note marks the first third.
    Samples sound = mixed(water({2 * note.pitch, note.seconds, 0.6}, random),
                          pop({note.pitch / 2, note.seconds / 3}, random), 0.6);
    fadeEnds(sound, 0.008, note.seconds);
    return sound;
}

Samples crackle(const Note& note, Random& random) {
    Note glow = note;
    glow.pitch /= 8;
    return mixed(strew(note, random, tick, 0.015, 16, 0.9), hiss(glow, random), 0.35);
}

// Animals and people

Samples bird(const Note& note, Random&) {
    Phase phase;
    return fill(note, [&](Moment now) {
        // The pitch rises by 20% until about a third of the way, then falls to nearly 20% below
        // the note's.
        return now.arch() * wave(phase.advance(now.pitch * (1 + 0.2 * wave(0.8 * now.part))));
    });
}

Samples crickets(const Note& note, Random& random) {
    Colour breeze;
    const auto cricket = [](double time, double pitch, double chirpsASecond) {
        // Subtracting 0.4 leaves silence between chirps, and the squared wave splits each chirp
        // into 28 pulses a second.
        return std::max(0.0, wave(chirpsASecond * time) - 0.4) * std::pow(wave(14 * time), 2) *
               wave(pitch * time);
    };
    return fill(note, [&](Moment now) {
        // Uses the note's own pitch and so ignores a glide, since pitch times time is a true phase
        // only while the pitch stands still.
        return cricket(now.time, note.pitch, 1.5) + 0.5 * cricket(now.time, note.pitch * 0.8, 1) +
               0.5 * breeze.next(random, 300, 1);
    });
}

/// The two resonances of the mouth that make a vowel.
struct Vowel {
    double first;
    double second;
};
constexpr Vowel kAh{850, 1300};
constexpr Vowel kOo{350, 800};
constexpr Vowel kEe{420, 2300};

/// A voice whose mouth is `opening(now)` of the way from one vowel to another.
Samples speak(const Note& note, Random& random, Vowel from, Vowel to, double breath, auto opening) {
    Phase phase;
    Filter throat;
    Filter first;
    Filter second;
    return fill(note, [&](Moment now) {
        const double turns = phase.advance(now.pitch * (1 + 0.01 * wave(5.5 * now.time)));
        // The high even power leaves one narrow pulse a turn. Its average is about 0.16, which is
        // taken off so that the source has no constant offset.
        const double pulse = std::pow(wave(turns / 2), 24) - 0.16;
        const double source = pulse + breath * noise(random);
        const double open = opening(now);
        // Both resonances filter the same source side by side, and their pitches slide with the
        // mouth. The low filter adds back some of the voice's fundamental.
        return first.feed(source, std::lerp(from.first, to.first, open), 4).band +
               0.7 * second.feed(source, std::lerp(from.second, to.second, open), 6).band +
               0.15 * throat.feed(source, 1.2 * now.pitch, 0.7).low;
    });
}

Samples la(const Note& note, Random& random) {
    // Opens within 70 milliseconds however long the note is, whereas `babble` takes a third of the
    // note.
    return speak(note, random, kOo, kAh, 0.02,
                 [](Moment now) { return std::min(1.0, now.time / 0.07); });
}

Samples wow(const Note& note, Random& random) {
    return speak(note, random, kOo, kAh, 0.03, [](Moment now) { return now.arch(); });
}

Samples giggle(const Note& note, Random& random) {
    Samples sound = speak(note, random, kEe, kAh, 0.2, [](Moment now) { return now.part / 2; });
    fadeEnds(sound, 0.02, note.seconds * 0.7);
    return sound;
}

Samples babble(const Note& note, Random& random) {
    return speak(note, random, kOo, random.integer(0, 1) ? kAh : kEe, 0.03,
                 [](Moment now) { return std::min(1.0, 3 * now.part); });
}

Samples flutter(Samples sound, double rate) {
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // The level swings between 0.1 and 1, `rate` times a second, and so never quite reaches
        // silence.
        sound[i] *= static_cast<float>(0.55 + 0.45 * wave(rate * static_cast<double>(i) / kRate));
    }
    return sound;
}

Samples shiver(const Note& note, Random& random) {
    return flutter(speak(note, random, kOo, kAh, 0.1, [](Moment) { return 0.2; }), 17);
}

Samples snore(const Note& note, Random& random) {
    Samples sound = speak(note, random, kOo, kAh, 0.5, [](Moment now) { return now.part / 2; });
    fadeEnds(sound, note.seconds * 0.6, note.seconds * 0.3);
    return flutter(std::move(sound), 28);
}

Samples robot(const Note& note, Random& random) {
    return flutter(beep(note, random), 40);
}

constexpr bool kSteady = true;
constexpr bool kDiesAway = false;
// `play` reads the flag to choose the fade at the start: a voice marked as dying away keeps its
// sharp attack.
constexpr Voice kVoices[] = {
    {"marimba", kDiesAway, marimba}, {"pluck", kDiesAway, pluck},
    {"chime", kDiesAway, chime},     {"bell", kDiesAway, bell},
    {"steel", kDiesAway, steelDrum}, {"beep", kSteady, beep},
    {"flute", kSteady, flute},       {"organ", kSteady, organ},
    {"horn", kSteady, horn},         {"pop", kDiesAway, pop},
    {"tick", kDiesAway, tick},       {"click", kDiesAway, click},
    {"knock", kDiesAway, knock},     {"thud", kDiesAway, thud},
    {"boing", kDiesAway, boing},     {"sparkle", kDiesAway, sparkle},
    {"rattle", kSteady, rattle},     {"crunch", kDiesAway, crunch},
    {"rustle", kSteady, rustle},     {"creak", kDiesAway, creak},
    {"squeak", kSteady, squeak},     {"motor", kSteady, motor},
    {"ratchet", kSteady, ratchet},   {"hiss", kSteady, hiss},
    {"whoosh", kDiesAway, whoosh},   {"wind", kDiesAway, wind},
    {"waves", kSteady, waves},       {"bubbles", kSteady, bubbles},
    {"water", kSteady, water},       {"splash", kDiesAway, splash},
    {"crackle", kSteady, crackle},   {"bird", kDiesAway, bird},
    {"crickets", kSteady, crickets}, {"la", kSteady, la},
    {"wow", kSteady, wow},           {"giggle", kDiesAway, giggle},
    {"babble", kSteady, babble},     {"shiver", kSteady, shiver},
    {"snore", kDiesAway, snore},     {"robot", kSteady, robot},
};

}  // namespace

Samples Voice::play(const Note& note, Random& random) const {
    Samples sound = make(note, random);
    // A note with an overhang is meant to run on into other sound, where fades would leave a dip.
    if (note.overhang == 0) {
        // A steady note of 0.3 seconds fades in over 37.5 milliseconds and out over 75; the caps
        // of 0.1 and 0.4 seconds hold for long notes.
        fadeEnds(sound, steady ? std::min(note.seconds / 8, 0.1) : 0.002,
                 std::min(note.seconds / 4, 0.4));
    }
    // Comes last because fades change the loudness. It also means that levels inside a voice
    // matter only relative to each other.
    setLoudness(sound, kNoteLoudness);
    return sound;
}

// The reference points into the constant table, so it stays valid for the whole run.
const Voice& voiceNamed(std::string_view name) {
    const Voice* found = std::ranges::find(kVoices, name, &Voice::name);
    if (found == std::end(kVoices)) {
        throw std::runtime_error(fmt::format("there is no voice \"{}\"", name));
    }
    return *found;
}

}  // namespace daytrip::bake
