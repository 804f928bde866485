/*
 * Tests the sound engine by pulling its mix by hand and measuring how loud single pitches are in
 * it. The fixture writes MP3 files to a scratch folder and plays one at full volume to get _full,
 * the level by which hear divides. In play, each turn renders a sixtieth of a second and then
 * steps the engine by the same time, so what is heard and what is counted stay together.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "ScratchFolder.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Tones.h"
#include "engine/files/Files.h"

namespace daytrip {
namespace {

constexpr double kStep = 1.0 / 60;
constexpr double kSilent = 0.01;

/// One-second sounds, played through the loopback; levels are relative to a sound at full volume.
class Sounds : public testing::Test {
protected:
    Sounds() {
        std::vector<float> rising = sineTone(400, 0.5);
        std::ranges::copy(sineTone(1000, 0.5), std::back_inserter(rising));
        add("rising.mp3", rising);
        add("low.mp3", sineTone(400, 1));
        add("hum.mp3", sineTone(1000, 1));
        add("opposite.mp3", sineTone(400, 1, -0.4));
        folder.write("effect/loops.json", R"(["hum.mp3"])");
        const SoundHandle reference = audio.playEffect("low.mp3");
        // hear would divide by _full, which is still 0 here. The reference is stopped afterwards
        // so that each test begins in silence.
        _full = levelOf(400, play(0.2));
        audio.stop(reference);
    }

    void add(const char* name, const std::vector<float>& samples) {
        folder.write(name, SoundFile::encodeMp3(samples, kToneRate));
    }

    /// Lets time pass, and answers what the left ear heard.
    std::vector<float> play(double seconds) {
        std::vector<float> left;
        for (long step = std::lround(seconds / kStep); step > 0; --step) {
            const std::vector<float> mix = audio.render(Audio::kMixRate / 60);
            // Left and right samples alternate in the mix, so every second one belongs to the left
            // ear.
            for (std::size_t i = 0; i < mix.size(); i += 2) {
                left.push_back(mix[i]);
            }
            audio.step(kStep);
        }
        return left;
    }

    double hear(double pitch, double seconds = 0.2) {
        return levelOf(pitch, play(seconds)) / _full;
    }

    ScratchFolder folder;
    Files files{folder.path()};
    Audio audio{files, Audio::Output::Loopback};

private:
    double _full = 0;
};

TEST_F(Sounds, AnEffectPlaysOnceAndItsHandleIsHarmlessAfterwards) {
    EXPECT_DOUBLE_EQ(audio.duration("low.mp3"), 1);
    const SoundHandle first = audio.playEffect("low.mp3", std::nullopt, 0.5);
    EXPECT_NEAR(hear(400, 0.9), 0.5, 0.02);
    EXPECT_TRUE(audio.isPlaying(first));
    play(0.1);
    EXPECT_FALSE(audio.isPlaying(first));
    EXPECT_LT(hear(400), kSilent);

    // This sound plays while the stale handles are used; if one of them reached it, the level
    // measured below would be off.
    audio.playEffect("low.mp3");
    for (const SoundHandle stale : {first, SoundHandle{}}) {
        audio.pause(stale);
        audio.seek(stale, 0.9);
        audio.fadeTo(stale, 0, 0, true);
        EXPECT_EQ(audio.volume(stale), 0);
    }
    EXPECT_NEAR(hear(400), 1, 0.05);
}

TEST_F(Sounds, ListedEffectsLoopUnlessToldOtherwise) {
    const SoundHandle listed = audio.playEffect("hum.mp3");
    const SoundHandle once = audio.playEffect("hum.mp3", false);
    const SoundHandle forced = audio.playEffect("low.mp3", true);
    play(2.5);
    EXPECT_TRUE(audio.isPlaying(listed));
    EXPECT_FALSE(audio.isPlaying(once));
    EXPECT_TRUE(audio.isPlaying(forced));
    EXPECT_NEAR(hear(1000, 1), 1, 0.05);
}

TEST_F(Sounds, PauseKeepsThePlaceAndSeekMovesIt) {
    const SoundHandle sound = audio.playEffect("rising.mp3");
    play(0.5);
    audio.pause(sound);
    EXPECT_LT(hear(1000, 2), kSilent);
    EXPECT_TRUE(audio.playing().empty());
    audio.resume(sound);
    EXPECT_GT(hear(1000), 0.9);
    audio.seek(sound, 0.1);
    // From 0.1 the 0.3 seconds end at 0.4, still in the low half; 0.5 more lead to 0.9, just short
    // of the end.
    EXPECT_GT(hear(400, 0.3), 0.9);
    play(0.5);
    EXPECT_TRUE(audio.isPlaying(sound));
}

TEST_F(Sounds, FadesRunEvenlyAndALaterOneTakesOver) {
    const SoundHandle sound = audio.playEffect("hum.mp3");
    audio.fadeTo(sound, 0, 1, true);
    play(0.75);
    EXPECT_NEAR(audio.volume(sound), 0.25, 1e-6);
    // The first fade was to stop the sound on reaching 0. This one takes its place, stop included,
    // or the sound would not be heard at 0.6.
    audio.fadeTo(sound, 0.6, 0.5);
    play(0.5);
    EXPECT_NEAR(hear(1000), 0.6, 0.03);
    audio.fadeTo(sound, 0, 0.5, true);
    play(0.5);
    EXPECT_FALSE(audio.isPlaying(sound));
}

TEST_F(Sounds, APlacedSoundFallsOffBetweenNearAndFar) {
    const SoundHandle sound = audio.playEffect("hum.mp3", true, 0.8);
    audio.setPosition(sound, {1000, 0}, 200, 600);
    // The sound is at x 1000. At a distance of 150, within the near 200, it keeps its 0.8; at 300
    // it has 0.8 x (600 - 300) / 400 = 0.6; (700, 400) is 500 away, which leaves 0.2; beyond 600
    // it is silent.
    const std::pair<Point, double> cases[] = {
        {{850, 0}, 0.8}, {{1300, 0}, 0.6}, {{700, 400}, 0.2}, {{0, 0}, 0}};
    for (const auto& [listener, volume] : cases) {
        audio.setListener(listener);
        EXPECT_NEAR(audio.volume(sound), volume, 1e-9);
        EXPECT_NEAR(hear(1000, 0.5), volume, 0.03);
    }
    audio.pause(sound);
    audio.setListener({600, 0});
    EXPECT_NEAR(audio.volume(sound), 0.4, 1e-9);
    audio.clearPosition(sound);
    EXPECT_EQ(audio.volume(sound), 0.8);
}

TEST_F(Sounds, ATimeCallbackCanWindItsSoundBackForEver) {
    const SoundHandle sound = audio.playEffect("rising.mp3");
    int calls = 0;
    audio.setTimeCallback(sound, 1, [&] {
        ++calls;
        audio.seek(sound, 0.5);
    });
    // The mark lies at the very end of the sound, and each return to 0.5 gives half a second more,
    // so the calls come at 1, 1.5 and 2.
    play(2);
    EXPECT_EQ(calls, 3);
    EXPECT_GT(hear(1000), 0.9);
}

TEST_F(Sounds, CallbacksMayStopSoundsAndThrow) {
    const SoundHandle thrower = audio.playEffect("low.mp3");
    const SoundHandle looping = audio.playEffect("hum.mp3");
    int calls = 0;
    audio.setTimeCallback(thrower, 0.005, [&] {
        audio.stop(thrower);
        throw std::runtime_error("broken");
    });
    audio.setTimeCallback(looping, 0.005, [&] { ++calls; });
    // The exception must reach the caller, but only after the other sound's callback has had its
    // turn in the same step.
    EXPECT_THROW(audio.step(kStep), std::runtime_error);
    EXPECT_EQ(calls, 1);
    play(2.5);
    // The callback comes once a lap: the 2.5 seconds pass the mark twice more, at about 1.005 and
    // 2.005.
    EXPECT_EQ(calls, 3);
}

TEST_F(Sounds, MusicStartsSilentAndStaysInStepThroughLoopsAndHoldUps) {
    const auto tracks = audio.playMusic({"low.mp3", "none.mp3", "opposite.mp3"});
    ASSERT_EQ(tracks.size(), 3);
    EXPECT_FALSE(tracks[1]);
    EXPECT_LT(hear(400), kSilent);
    audio.fadeTo(tracks[0], 1, 0);
    EXPECT_NEAR(hear(400, 4), 1, 0.03);

    // The two tracks cancel out only while they agree to the sample.
    audio.fadeTo(tracks[2], 1, 0);
    play(0.1);
    EXPECT_LT(hear(400), kSilent);
    // Five seconds of sound are pulled without a step, as when the game is held up. The tracks
    // must loop on by themselves and still cancel out.
    audio.render(5 * Audio::kMixRate);
    play(0.1);
    EXPECT_LT(hear(400), kSilent);
    audio.stop(tracks[2]);
    audio.stopEffects();
    EXPECT_NEAR(hear(400), 1, 0.05);
    audio.stopMusic();
    EXPECT_LT(hear(400), kSilent);
}

TEST_F(Sounds, TheMixNeverClipsEvenWithMoreSoundsThanVoices) {
    for (int i = 0; i < 300; ++i) {
        audio.playEffect("low.mp3");
    }
    const std::vector<float> mix = play(0.3);
    const auto [lowest, highest] = std::ranges::minmax(mix);
    EXPECT_GT(highest, 0.3);
    EXPECT_LE(std::max(highest, -lowest), 1 + 1e-6);
    // Cutting the peaks of a 400 Hz wave flat would add its third harmonic at 1200 Hz, so a level
    // below 5 percent there shows that the mix is not cut off.
    EXPECT_LT(levelOf(1200, mix), 0.05 * levelOf(400, mix)) << "flattened peaks make overtones";
}

TEST_F(Sounds, WithoutOutputTheGameSeesTheSameAndBadFilesAreSkipped) {
    folder.write("noise.mp3", "no sound in here");
    Audio silent(files, Audio::Output::None);
    EXPECT_FALSE(silent.playEffect("none.mp3"));
    EXPECT_FALSE(silent.playEffect("noise.mp3"));
    silent.playEffect("low.mp3");
    silent.playEffect("hum.mp3", std::nullopt, 0.5);
    silent.step(0.99);
    EXPECT_EQ(silent.playing().size(), 2);
    silent.step(0.02);
    EXPECT_THAT(silent.playing(), testing::ElementsAre(testing::FieldsAre("hum.mp3", 0.5)));
    // noise.mp3 was found but holds no sound, so it does not count as missing.
    EXPECT_THAT(files.missing(), testing::ElementsAre("none.mp3"));
}

// In a process of its own, because OpenAL reads its settings once.
TEST(SoundDevice, WhenThereIsNoneOneLineSaysSo) {
    // The threadsafe style runs the test program anew for the child, so OpenAL has not read its
    // settings there before setenv changes them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDevice = [] {
        setenv("ALSOFT_DRIVERS", "absent", 1);
        const ScratchFolder folder;
        folder.write("low.mp3", SoundFile::encodeMp3(sineTone(400, 0.1), kToneRate));
        Files files(folder.path());
        Audio audio(files, Audio::Output::Device);
        return audio.isPlaying(audio.playEffect("low.mp3")) ? 0 : 1;
    };
    // The child answers 0 only if the effect counts as playing without a device. _Exit leaves at
    // once, without exit handlers, and Eq demands that this line is all that was written to
    // stderr.
    EXPECT_EXIT(std::_Exit(playWithoutDevice()), testing::ExitedWithCode(0),
                testing::Eq("No sound device: playing without sound\n"));
}

}  // namespace
}  // namespace daytrip
