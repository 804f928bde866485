/*
 * Tests the baking tool from outside, and then the finished sounds. The Bake fixture writes art
 * into a scratch project, runs the tool there as a shell command and examines its exit status, its
 * log and the files under out. The last test needs no project: it decodes the MP3 files in the res
 * folder beside the executable and checks how loud they are and how their end meets their start.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Png.h"
#include "ScratchFolder.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/Tones.h"
#include "engine/base/Value.h"
#include "engine/files/Files.h"

namespace daytrip {
namespace {
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<float> decode(std::string bytes) {
    SoundFile file(std::make_shared<std::string>(std::move(bytes)));
    std::vector<std::int16_t> samples(file.frames());
    file.read(samples);
    std::vector<float> scaled(samples.begin(), samples.end());
    for (float& sample : scaled) {
        sample /= 32767;
    }
    return scaled;
}

std::string square(std::string_view id, std::string_view fill) {
    return fmt::format(R"(<g id="{}"><rect class="frame" width="4" height="4" fill="{}"/></g>)", id,
                       fill);
}

class Bake : public testing::Test {
protected:
    /// The body starts on line 2.
    void sheet(const std::string& name, const std::string& body) {
        project.write("art/pictures/" + name,
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="99" height="99" )"
                      "xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n" +
                          body + "</svg>");
    }

    bool bake() {
        // Each run overwrites the log, so log() tells of the latest bake alone. The cache folder
        // is relative to the project, so the runs of one test share it and other tests start
        // without one.
        const std::string command =
            fmt::format("cd '{}' && DAYTRIP_BAKE_CACHE=cache '{}/daytrip-bake' . out >log 2>&1",
                        project.path(), Files::executableFolder());
        return std::system(command.c_str()) == 0;
    }

    std::string log() const { return project.read("log"); }
    Png picture(const std::string& id) const { return Png(project.read("out/" + id + ".png")); }

    ScratchFolder project;
};

TEST_F(Bake, DrawsEachPictureAloneInsideItsFrame) {
    sheet("deep/sheet.svg", R"svg(
        <style>.frame { fill: none } .half { opacity: .5 }</style>
        <defs>
          <linearGradient id="green"><stop stop-color="#0f0"/></linearGradient>
          <rect id="dot" width="4" height="4" fill="url(#green)"/>
          <g id="nested"><use href="#dot"/></g>
        </defs>
        <g id="toy/1" transform="translate(30.5 40)">
          <rect class="frame" width="20" height="10"/>
          <rect x="16" y="-20" width="60" height="25" fill="#f00"/>
          <use xlink:href="#nested"/>
          <rect id="glass" class="half" x="8" width="4" height="4" fill="#00f"/>
        </g>
        <g id="toy/2" transform="translate(50 40)">
          <rect class="frame" x="8" width="6" height="5"/>
          <use href="#glass"/>
        </g>)svg");
    ASSERT_TRUE(bake()) << log();

    const Png first = picture("toy/1");
    EXPECT_EQ(first.image.width, 20);
    EXPECT_EQ(first.image.height, 10);
    // The toy stands at x 30.5 on its sheet, and a solid green corner shows that the half pixel
    // isn't carried into the picture.
    EXPECT_THAT(first.at(0, 0), ElementsAre(0, 255, 0, 255));
    EXPECT_THAT(first.at(16, 4), ElementsAre(255, 0, 0, 255));
    // The red box spans y -20 to 5 and passes the right edge, yet the picture keeps its frame's
    // size, with red on row 4 and nothing on row 5.
    EXPECT_EQ(first.at(16, 5)[3], 0);
    const Png second = picture("toy/2");
    // The second frame starts at x 8, as does the glass it borrows from the first toy. Column 0 is
    // therefore blue at half opacity, 0.5 * 255 rounded to 128, and column 5, at x 13, lies past
    // the glass's end at 12.
    EXPECT_THAT(second.at(0, 0), ElementsAre(0, 0, 255, 128));
    EXPECT_EQ(second.at(5, 0)[3], 0);
}

TEST_F(Bake, FollowsEditsAndLetsFinishedArtworkWin) {
    sheet("a.svg", square("same", "red") + square("edited", "red") + square("old/gone", "red"));
    ASSERT_TRUE(bake());
    ASSERT_TRUE(bake());
    EXPECT_EQ(log(), "");

    sheet("a.svg", square("same", "red") + square("edited", "blue"));
    ASSERT_TRUE(bake());
    // Only "edited" has changed. "same" is left alone, and "old/gone" has left the sheet, which
    // must take its emptied folder away too.
    EXPECT_THAT(log(), HasSubstr("Baked 1 of"));
    EXPECT_THAT(picture("edited").at(1, 1), ElementsAre(0, 0, 255, 255));
    EXPECT_FALSE(project.has("out/old"));

    // A file in res wins over the drawn picture of the same path. Its text isn't a PNG, so it must
    // be copied as it is. The deleted output must also come back, though its sheet is unchanged.
    project.write("res/same.png", "finished");
    std::filesystem::remove(project / "out/edited.png");
    ASSERT_TRUE(bake());
    EXPECT_EQ(project.read("out/same.png"), "finished");
    EXPECT_TRUE(project.has("out/edited.png"));

    std::filesystem::remove(project / "res/same.png");
    ASSERT_TRUE(bake());
    EXPECT_THAT(picture("same").at(1, 1), ElementsAre(255, 0, 0, 255));
}

TEST_F(Bake, ABrokenSheetFailsAndNamesThePlace) {
    sheet("a.svg", square("toy/1", "red"));
    const std::pair<std::string, const char*> cases[] = {
        {square("toy/1", "blue"), "also made by art/pictures/a.svg:2"},
        {"<g><rect></g>", "mismatch"},
        {square("toy/2", "url(#lost)"), "\"lost\""},
        {square("../outside", "red"), "must be its path"},
        {R"(<g id="toy/2"><circle r="3"/></g>)", "first child"},
        {R"(<g id="toy/2"><rect class="frame" height="4"/></g>)", "width"},
    };
    for (const auto& [body, problem] : cases) {
        sheet("b.svg", "\n" + body);
        EXPECT_FALSE(bake());
        EXPECT_THAT(log(), AllOf(HasSubstr("art/pictures/b.svg:3: "), HasSubstr(problem)));
    }
}

TEST_F(Bake, PacksArchivesThatTheGameCanLoad) {
    project.write("art/shaders/wave.frag", "wave");
    project.write("art/particles/snow/big.json", "snow");
    project.write("art/catalogue/cups.json", "cups");
    ASSERT_TRUE(bake());
    Files files(project / "out");
    files.loadArchive("box.bin");
    files.loadArchive("game.bin");
    EXPECT_EQ(files.read("shaders/wave.frag"), "wave");
    EXPECT_EQ(files.read("particles/snow/big.json"), "snow");
    EXPECT_FALSE(files.exists("catalogue/cups.json"));
    files.loadArchive("kv.bin");
    EXPECT_EQ(files.read("catalogue/cups.json"), "cups");
}

TEST_F(Bake, SoundsHaveThePitchAndLengthOfTheirRecipes) {
    project.write("art/sounds.json", R"({
        "songs": {"two": {"tempo": 120, "key": 400, "chords": "11", "tune": "1--- 8---"}},
        "sounds": [
          {"effect": 1, "voice": "beep", "pitch": 500, "seconds": 0.2, "notes": [0, 12], "gap": 0.3},
          {"effect": 2, "voice": "motor", "seconds": 1, "loop": true},
          {"music": 3, "song": "two", "parts": {"tune": "beep"}}]})");
    ASSERT_TRUE(bake()) << log();

    const auto beeps = decode(project.read("out/effect/sfx1.mp3"));
    // At 44100 samples a second, the second beep starts at 0.3 s and ends at 0.5 s, which makes
    // 22050. Each beep fills 0.2 s, or 8820 samples, and 12 semitones up turn 500 Hz into 1000.
    ASSERT_EQ(beeps.size(), 22050);
    EXPECT_GT(levelOf(500, std::span(beeps).first(8820)), 0.1);
    EXPECT_GT(levelOf(1000, std::span(beeps).last(8820)), 0.1);
    const auto song = decode(project.read("out/music/bgm3.mp3"));
    // The eight marks of the tune last two seconds, so each note with its three dashes takes 44100
    // samples. Step 8 is the octave of step 1: 800 Hz over 400.
    ASSERT_EQ(song.size(), 88200);
    EXPECT_GT(levelOf(400, std::span(song).first(44100)), 0.08);
    EXPECT_GT(levelOf(800, std::span(song).last(44100)), 0.08);
    EXPECT_EQ(Value::parse(project.read("out/effect/loops.json")).dump(), R"(["effect/sfx2.mp3"])");
}

TEST_F(Bake, ABrokenRecipeFailsAndIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"effect": 77, "voice": "kazoo"})", "kazoo"},
        {R"({"effect": 77, "voice": "pop", "loop": true})", "cannot loop"},
        {R"({"effect": 77, "voice": "pop", "seconds": -1})", "seconds"},
        {R"({"effect": 77, "voice": "pop"}, {"effect": 77, "voice": "bell"})", "duplicate"},
        {R"({"music": 77, "song": "unwritten"})", "unwritten"},
    };
    for (const auto& [recipes, problem] : cases) {
        project.write("art/sounds.json",
                      fmt::format(R"({{"songs": {{}}, "sounds": [{}]}})", recipes));
        EXPECT_FALSE(bake());
        EXPECT_THAT(log(),
                    AllOf(HasSubstr("art/sounds.json"), HasSubstr("77"), HasSubstr(problem)));
    }
}

TEST(BakedSounds, AreAudibleAndGentleAndMeetTheirOwnStartWithoutAClick) {
    Files files(Files::executableFolder() + "/res");
    int checked = 0;
    for (const std::string folder : {"effect/", "music/"}) {
        for (const std::string& name : files.list(folder)) {
            if (!name.ends_with(".mp3")) {
                continue;
            }
            SCOPED_TRACE(name);
            const std::vector<float> sound = decode(files.read(folder + name).value());
            ASSERT_GT(sound.size(), 1000);
            float peak = 0;
            float steepest = 0;
            // The walk ends before the last sample because at[1] reads one ahead.
            for (const float* at = sound.data(); at != &sound.back(); ++at) {
                peak = std::max(peak, std::abs(*at));
                steepest = std::max(steepest, std::abs(at[1] - at[0]));
            }
            EXPECT_GT(peak, 0.05);
            EXPECT_LT(peak, 0.85);
            // When a sound repeats, its last sample is followed by its first, so that jump may be
            // no larger than the steepest step inside the sound.
            EXPECT_LE(std::abs(sound.front() - sound.back()), steepest);
            ++checked;
        }
    }
    // Without this, folders that hold no MP3 would pass.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace daytrip
