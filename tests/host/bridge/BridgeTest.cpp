/*
 * Records a known hum through the bridge and writes crash reports, in a scratch folder for each
 * test, and judges both by return values and by the files left behind. The fake microphone stands
 * in for the device, and its pitch and length are fixed, so the changed voice can be checked by
 * plain arithmetic.
 */
#include "host/bridge/Bridge.h"

#include <gmock/gmock.h>

#include "ScratchFolder.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Tones.h"
#include "host/bridge/CrashReporter.h"

namespace daytrip {
namespace {

/// Hears one second of 200 Hz, and counts how often it was opened.
class HummingMicrophone final : public Microphone {
public:
    explicit HummingMicrophone(int& openings) : _openings(openings) {}
    bool available() const override { return true; }
    bool start() override { return ++_openings > 0; }
    std::vector<float> stop() override { return sineTone(200, 1); }

private:
    // A reference, because the bridge takes ownership of the microphone while the test still has
    // to read the count.
    int& _openings;
};

TEST(Bridge, NeverOpensTheMicrophoneWithoutPermission) {
    const ScratchFolder folder;
    int openings = 0;
    Bridge bridge(false, std::make_unique<HummingMicrophone>(openings));
    EXPECT_FALSE(bridge.canRecord());
    bridge.startRecord({folder / "1.mp3"});
    EXPECT_FALSE(bridge.stopRecord());
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(folder.has("1.mp3"));
}

TEST(Bridge, RecordsAnMp3WithTheVoiceChanged) {
    const ScratchFolder folder;
    int openings = 0;
    Bridge bridge(true, std::make_unique<HummingMicrophone>(openings));
    EXPECT_TRUE(bridge.canRecord());
    bridge.startRecord({.path = folder / "record/1.mp3", .tempo = 25, .pitch = 12, .rate = 10});
    EXPECT_TRUE(bridge.stopRecord());
    EXPECT_FALSE(bridge.stopRecord());

    SoundFile file(std::make_shared<std::string>(folder.read("record/1.mp3")));
    ASSERT_TRUE(file.valid());
    // Tempo 25 plays 1.25 times as fast and rate 10 another 1.1 times, so 44100 frames become
    // about 32073. Pitch leaves the length alone.
    EXPECT_NEAR(file.frames(), 44100 / 1.25 / 1.1, 2);
    std::vector<std::int16_t> samples(8820);
    file.seek(4410);
    file.read(samples);
    const std::vector<float> heard(samples.begin(), samples.end());
    // Pitch 12 lifts 200 Hz by an octave to 400, and rate 10 raises that by a tenth to 440.
    EXPECT_NEAR(levelOf(440, heard) / 32767, 0.4, 0.05);

    bridge.startRecord({folder / "record/1.mp3/below.mp3"});
    EXPECT_FALSE(bridge.stopRecord());
}

TEST(CrashReporter, KeepsTheNewestWholeReportsWithinItsLimit) {
    const ScratchFolder folder;
    const CrashReporter reporter(folder.path());
    for (int i = 1; i <= 70; ++i) {
        ASSERT_TRUE(reporter.report("error " + std::to_string(i), std::string(10'000, 't')));
        ASSERT_LE(std::filesystem::file_size(reporter.path()), CrashReporter::kSizeLimit);
    }
    // One oversized report must not push out the ordinary ones just before it.
    ASSERT_TRUE(reporter.report("huge", std::string(1'000'000, 't')));
    const std::string kept = folder.read("crash-reports.txt");
    EXPECT_LE(kept.size(), CrashReporter::kSizeLimit);
    EXPECT_TRUE(kept.starts_with("\n=== "));
    EXPECT_LT(kept.find("error 69\nttt"), kept.find("error 70\nttt"));
    EXPECT_NE(kept.find("huge"), std::string::npos);
    // The line break keeps "error 1" from matching "error 10".
    EXPECT_EQ(kept.find("error 1\n"), std::string::npos);

    EXPECT_FALSE(CrashReporter(reporter.path()).report("into a folder that is a file", ""));
}

}  // namespace
}  // namespace daytrip
