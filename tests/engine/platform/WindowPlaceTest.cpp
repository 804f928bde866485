#include "engine/platform/WindowPlace.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace daytrip {

void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at {}, {}", rect.width, rect.height, rect.x, rect.y);
}

namespace {

/// The game's window: 1280 x 720, 1.5 to 1600 / 720 times as wide as high.
constexpr Size kWanted{1280, 720};
constexpr double kNarrowest = 1.5;
constexpr double kWidest = 1600.0 / 720;
/// A frame that a window manager was seen to draw: a title bar, thin sides, a thicker foot.
constexpr WindowFrame kTitled{.top = 20, .left = 1, .bottom = 5, .right = 1};

TEST(WindowPlace, TheLargestThatFitsFrameAndAllInTheMiddleOfTheUsableArea) {
    struct Case {
        std::string screen;
        PixelRect usable;
        WindowFrame frame;
        PixelRect placed;
        double narrowest = kNarrowest;
        double widest = kWidest;
    };
    // Worked out by hand: the room is the usable area less the frame; a width and height that fit
    // in it are cut down to a shape between the narrowest and the widest; the rest of the room is
    // shared out on both sides, an odd pixel going after.
    const std::vector<Case> cases{
        {"roomy", {0, 0, 1400, 900}, {}, {60, 90, 1280, 720}},
        {"roomy, framed", {0, 0, 1400, 900}, kTitled, {60, 97, 1280, 720}},
        {"with a panel at the top", {0, 32, 1366, 736}, {}, {43, 40, 1280, 720}},
        {"too narrow", {0, 0, 960, 720}, {}, {0, 40, 960, 640}},
        {"too narrow, framed", {0, 0, 960, 720}, kTitled, {1, 48, 958, 638}},
        {"too low", {0, 0, 1024, 600}, {}, {0, 0, 1024, 600}},
        {"too low, framed", {0, 0, 1024, 600}, kTitled, {1, 20, 1022, 575}},
        {"too low for the widest shape", {0, 0, 1280, 540}, {}, {40, 0, 1200, 540}},
        {"tiny", {0, 0, 320, 240}, {}, {0, 13, 320, 213}},
        {"too low for one shape", {0, 0, 1024, 600}, {}, {0, 12, 1024, 576}, 16.0 / 9, 16.0 / 9},
    };
    for (const Case& tried : cases) {
        EXPECT_EQ(placeWindow(tried.usable, tried.frame, kWanted, tried.narrowest, tried.widest),
                  tried.placed)
            << tried.screen;
    }
}

TEST(WindowPlace, AFrameThatPushesTheWindowOffIsMadeRoomForInTheSameShape) {
    struct Case {
        std::string screen;
        PixelRect usable;
        PixelRect first;
        std::optional<PixelRect> placed;
    };
    // The first place is the one above without a frame.
    const std::vector<Case> cases{
        {"roomy", {0, 0, 1400, 900}, {60, 90, 1280, 720}, std::nullopt},
        {"with a panel at the top",
         {0, 32, 1366, 736},
         {43, 40, 1280, 720},
         PixelRect{51, 52, 1264, 711}},
        {"too narrow", {0, 0, 960, 720}, {0, 40, 960, 640}, PixelRect{1, 48, 958, 639}},
        {"too low", {0, 0, 1024, 600}, {0, 0, 1024, 600}, PixelRect{21, 20, 981, 575}},
        {"high enough but for the frame",
         {0, 0, 1280, 740},
         {0, 10, 1280, 720},
         PixelRect{4, 20, 1271, 715}},
    };
    for (const Case& tried : cases) {
        EXPECT_EQ(placeFramedAgain(tried.usable, kTitled, tried.first), tried.placed)
            << tried.screen;
    }
}

}  // namespace
}  // namespace daytrip
