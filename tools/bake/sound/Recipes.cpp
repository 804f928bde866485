/*
 * Turns a JSON book of sound recipes into products. productOf() makes a recipe self-contained and
 * fingerprints it, while the closure that plays and encodes it runs later. Effects are layered
 * from voices and tracks come from playSong(); both are then set to a loudness. The paths of
 * looping effects are also gathered in a list, which becomes a product itself.
 */
#include "bake/sound/Recipes.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/sound/Music.h"
#include "bake/sound/Voices.h"

namespace daytrip::bake {
namespace {
using Json = nlohmann::json;

/// RMS of the loudest moment. What goes on and on stays behind what the child has just done.
constexpr double kEffectLoudness = 0.16;
constexpr double kLoopLoudness = 0.07;
constexpr double kMusicLoudness = 0.12;
// Extra seconds played past the loop's end, for blendIntoLoop() to fade into its start.
constexpr double kLoopOverhang = 0.25;
constexpr double kLongest = 60;

// A missing key gives the default; both limits are allowed values.
double numberIn(const Json& recipe, const char* key, double otherwise, double low, double high) {
    const double number = recipe.value(key, otherwise);
    if (number < low || number > high) {
        throw std::runtime_error(fmt::format("\"{}\" must be {} to {}", key, low, high));
    }
    return number;
}

double secondsOf(const Json& recipe) {
    return numberIn(recipe, "seconds", 0.3, 0.01, kLongest);
}

double levelOf(const Json& recipe) {
    return numberIn(recipe, "level", 1, 0.01, 4);
}

/// A recipe's own notes and those of its "with". In a loop every layer lasts `loopSeconds`.
Samples playLayers(const Json& recipe, double loopSeconds, Random& random) {
    const Voice& voice = voiceNamed(recipe.at("voice").get<std::string>());
    const double pitch = numberIn(recipe, "pitch", 440, 20, 8000);
    Samples sound;
    if (loopSeconds > 0) {
        if (!voice.steady) {
            throw std::runtime_error(fmt::format("\"{}\" dies away and cannot loop", voice.name));
        }
        // The glide is fixed at 1, as a gliding pitch would not meet the start again. A loop does
        // not read "glide", "notes", "gap" or "at".
        sound = voice.play({pitch, loopSeconds, 1, kLoopOverhang}, random);
    } else {
        const double glide = numberIn(recipe, "glide", 1, 0.05, 20);
        double at = numberIn(recipe, "at", 0, 0, kLongest);
        // Notes [0, 4, 7] with a gap of 0.1 start at 0, 0.1 and 0.2 s. Without notes, one sounds
        // at the pitch itself.
        for (const double semitones : recipe.value("notes", std::vector{0.0})) {
            const Note note{semitonesAbove(pitch, semitones), secondsOf(recipe), glide};
            mixInto(sound, voice.play(note, random), at, 1);
            at += numberIn(recipe, "gap", 0.1, 0, kLongest);
        }
    }
    if (const auto with = recipe.find("with"); with != recipe.end()) {
        // A layer has its own "at", counted from the start, and may hold a further "with". Its
        // level sets its share in the mix, while the outermost level scales the final loudness.
        mixInto(sound, playLayers(*with, loopSeconds, random), 0, levelOf(*with));
    }
    return sound;
}

Samples playEffect(const Json& recipe) {
    // The effect's number is the seed, so its random part does not change from run to run.
    Random random(recipe.at("effect").get<std::uint64_t>());
    const bool loop = recipe.value("loop", false);
    Samples sound = playLayers(recipe, loop ? secondsOf(recipe) : 0, random);
    if (loop) {
        blendIntoLoop(sound, framesIn(secondsOf(recipe)));
    }
    setLoudness(sound, levelOf(recipe) * (loop ? kLoopLoudness : kEffectLoudness));
    return sound;
}

Samples playTrack(const Json& recipe) {
    const Json& song = recipe.at("song");
    Samples sound =
        playSong({numberIn(song, "tempo", 100, 30, 300), numberIn(song, "key", 440, 100, 2000),
                  song.at("chords"), song.at("tune")},
                 recipe.at("parts"), static_cast<int>(numberIn(recipe, "octave", 0, -2, 2)));
    setLoudness(sound, levelOf(recipe) * kMusicLoudness);
    return sound;
}

Product productOf(Json recipe, const Json& book, const std::string& name) {
    const bool isMusic = recipe.contains("music");
    const auto id = recipe.at(isMusic ? "music" : "effect").get<std::uint64_t>();
    // What stays in the recipe decides the fingerprint, so a change to "for" bakes nothing anew.
    recipe.erase("for");
    if (recipe.contains("song")) {
        // With the song itself in place of its name, an edit to the song changes the fingerprint
        // of each track that uses it, and the closure does not need the book.
        recipe["song"] = book.at("songs").at(recipe["song"].get<std::string>());
    }
    return {fmt::format("{}{}.mp3", isMusic ? "music/bgm" : "effect/sfx", id),
            fmt::format("{}: {}", name, id), fingerprintOf(CODE_VERSION + recipe.dump()),
            [recipe] {
                // An effect may have a song too, so the song decides and not the kind of id.
                return encodeMp3(recipe.contains("song") ? playTrack(recipe) : playEffect(recipe));
            },
            true};
}

}  // namespace

std::vector<Product> readRecipes(const std::string& json, const std::string& name) {
    std::string place = name;
    try {
        const Json book = Json::parse(json);
        std::vector<Product> products;
        Json loops = Json::array();
        for (const Json& recipe : book.at("sounds")) {
            // Set before the recipe is read, so that the message below names the one at fault.
            place = fmt::format("{}: {}", name, recipe.dump());
            products.push_back(productOf(recipe, book, name));
            // An effect with a song counts as a loop unless "loop" says otherwise; music is left
            // out.
            if (recipe.contains("effect") && recipe.value("loop", recipe.contains("song"))) {
                loops.push_back(products.back().path);
            }
        }
        products.push_back(readyProduct("effect/loops.json", name, loops.dump(1)));
        return products;
    } catch (const Json::exception& problem) {
        throw std::runtime_error(fmt::format("{}: {}", place, problem.what()));
    }
}

}  // namespace daytrip::bake
