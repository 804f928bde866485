/*
 * Checks Canvas, a picture that is painted on while the game runs, by its pixels on the screen and
 * by its own colorAt() and alphaAt(). Tests stamp, erase, paint nodes, and save to and load from
 * PNG files. A load that fails must leave the canvas as it was, so several tests paint first, try
 * bad files and then look at the old paint.
 */
#include "engine/render/Studio.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorBox.h"

namespace daytrip {
namespace {

class Painting : public Studio {
protected:
    // Anchored at the lower left of the root, so canvas points and screen pixels are the same.
    Canvas& canvas = make<Canvas>(Size{100, 80}).to(stage.root()).anchor(0, 0);
};

TEST_F(Painting, StampsStayAndErasingRevealsWhatIsBehind) {
    const std::string brush = picture(10, 10, kWhite);
    put(picture(100, 80, kBlue)).z(-1);
    // A brush of 10 at scale 2, centred on (20, 60), covers x 10 to 30 and y 50 to 70, so pixel 9
    // stays white.
    canvas.fill(kWhite).stamp(brush, {20, 60}, 2, kRed);
    draw();
    EXPECT_TRUE(shows(10, 69, kRed));
    EXPECT_TRUE(shows(9, 69, kWhite));

    // At scale 1 the brush clears x 15 to 25 and leaves red around it. The second eraser takes
    // half the white from a corner and hangs over the edge; its own red must not show.
    canvas.erase(brush, {20, 60}).erase(picture(10, 10, kRed, 0.5), {100, 0});
    draw();
    EXPECT_TRUE(shows(20, 60, kBlue));
    EXPECT_TRUE(shows(12, 60, kRed));
    EXPECT_TRUE(shows(97, 2, {127, 127, 255}));
    EXPECT_EQ(canvas.alphaAt({20, 60}), 0);
    EXPECT_EQ(canvas.colorAt({12, 60}), kRed);
}

TEST_F(Painting, APaintedNodeLooksAsOnTheScreenAndOutlivesTheCanvas) {
    // Every texel has a colour of its own, so a shift or flip would show; 6 * 39 = 234 still fits
    // in a byte.
    const std::string ramp = picture(40, 40, [](int x, int y) {
        return Pixel::of({std::uint8_t(6 * x), std::uint8_t(6 * y), 0}, 0.6);
    });
    Node& group = make<ClippingNode>(make<ColorBox>(Size{20, 20}).p(30, 30), 0, true);
    put(ramp, {10, 10}).to(group.to(stage.root())).scale(1.5);
    draw();
    // A copy, since the next draw replaces the shot.
    const Bitmap direct = shot;

    make<Sprite>().setPicture(canvas.paint(group).picture()).to(stage.root()).anchor(0, 0);
    // With the group and the canvas gone, nothing but the painted picture can produce the pixels.
    group.remove();
    canvas.remove();
    stage.collect();
    draw();
    // Guards against comparing one black screen with another.
    EXPECT_NE(at(50, 50), kBlack);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Bitmap rows count from the top and shows() from the bottom, hence the flip.
            ASSERT_TRUE(shows(x, y, direct.at(x, direct.height() - 1 - y).color(), 3));
        }
    }
}

TEST_F(Painting, ComesBackFromItsFileAndSurvivesABadOne) {
    const std::string file = folder + "/board/1.png";
    canvas.stamp(picture(10, 10, kGreen, 0.5), {20, 60});
    ASSERT_TRUE(canvas.save(file));
    // The red fill has to give way to the file; the last check finds it clear again where nothing
    // was stamped.
    ASSERT_TRUE(canvas.fill(kRed).load(file));

    // The PNG signature and header take 33 bytes, so the size can still be read but the pixels
    // cannot.
    Files::writeAtomically(file, files.read(file)->substr(0, 60));
    EXPECT_FALSE(canvas.load(file));
    EXPECT_FALSE(canvas.load(folder + "/absent.png"));
    // The parent of this path is a file, so no folder can be made there.
    EXPECT_FALSE(canvas.save(file + "/below-a-file.png"));
    EXPECT_EQ(canvas.colorAt({20, 60}), kGreen);
    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(canvas.alphaAt({20, 60}), 128);
    EXPECT_EQ(canvas.alphaAt({20, 20}), 0);
}

TEST_F(Painting, TakesOnlyAPictureThatFitsIt) {
    canvas.fill(kGreen);
    testing::internal::CaptureStderr();
    // One pixel too wide, then one too high.
    for (const auto& [width, height] : {std::pair{101, 80}, {100, 81}}) {
        const std::string file = fmt::format("{}/{}x{}.png", folder, width, height);
        ASSERT_TRUE(Files::writeAtomically(file, Bitmap(width, height).toPng()));
        EXPECT_FALSE(canvas.load(file)) << width << " x " << height;
    }
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(console, '\n'), 2);
    EXPECT_THAT(console, testing::HasSubstr("no PNG of at most 100 x 80 pixels"));
    EXPECT_EQ(canvas.colorAt({50, 40}), kGreen);

    ASSERT_TRUE(canvas.load(picture(60, 40, kRed)));
    EXPECT_EQ(canvas.colorAt({50, 40}), kRed);
    // Loading replaces the whole canvas: where the smaller picture does not reach, it is clear and
    // no longer green.
    EXPECT_EQ(canvas.alphaAt({10, 10}), 0);
}

TEST_F(Painting, TellsOfADamagedPictureOnceAndWithoutTheDecoder) {
    canvas.fill(kGreen);
    const std::string whole = Bitmap(60, 40, Pixel::of(kRed)).toPng();
    // The chunk's data starts right after its four-letter name.
    const std::size_t data = whole.find("IDAT") + 4;
    std::string changed = whole;
    // Flips a bit just past the two-byte zlib header.
    changed[data + 2] = static_cast<char>(changed[data + 2] ^ 1);
    std::string wrongSum = whole;
    // The last byte belongs to the checksum of the closing chunk.
    wrongSum.back() = static_cast<char>(wrongSum.back() ^ 1);
    // Cut off in the data, altered data, a wrong checksum, and a file without its closing chunk,
    // which is 12 bytes long.
    const std::string damaged[] = {whole.substr(0, data + 2), changed, wrongSum,
                                   whole.substr(0, whole.size() - 12)};
    testing::internal::CaptureStderr();
    for (std::size_t number = 0; number < std::size(damaged); ++number) {
        const std::string file = fmt::format("{}/{}.png", folder, number);
        ASSERT_TRUE(Files::writeAtomically(file, damaged[number]));
        EXPECT_FALSE(canvas.load(file)) << number;
        // The second try fails too but must add no line to the console.
        EXPECT_FALSE(canvas.load(file)) << number;
    }
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(console, '\n'), std::ssize(damaged)) << console;
    EXPECT_THAT(console, testing::Not(testing::HasSubstr("libpng")));
    EXPECT_EQ(canvas.colorAt({50, 40}), kGreen);

    // A path that failed before loads once its file is whole, so the failure is not held against
    // it.
    ASSERT_TRUE(Files::writeAtomically(folder + "/1.png", whole));
    ASSERT_TRUE(canvas.load(folder + "/1.png"));
    EXPECT_EQ(canvas.colorAt({50, 40}), kRed);
}

}  // namespace
}  // namespace daytrip
