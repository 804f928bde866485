/*
 * Plays the drawing popup through simulated touches and checks the canvas pixels, the popup's
 * state and the picture file. Points given to the helpers are mostly in the sheet's own space and
 * are turned into world points for the finger, while pixels are read back in sheet space. A stroke
 * needs the board to be open, so the tests tap the easel first. Those about saving close the board
 * or restart the game and then open it again, which shows whether the drawing outlived the popup.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/Random.h"
#include "engine/render/Bitmap.h"
#include "host/bridge/ErrorHandler.h"
#include "host/ui/BaseItem.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/draw/Draw.h"
#include "packs/market_mermaidpark/node/draw/DrawEarser.h"
#include "packs/market_mermaidpark/node/draw/DrawPen.h"
#include "packs/market_mermaidpark/node/draw/DrawPopup.h"
#include "support/PlayTest.h"

namespace daytrip::mermaidpark {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color kRed{245, 78, 78};
constexpr Color kBlue{60, 160, 235};
/// The board saves two seconds after the last stroke.
constexpr double kPastAutosave = 2.5;

class DrawingBoard : public PlayTest {
protected:
    DrawingBoard() : PlayTest("park") {}

    void open() {
        game.tap(item("S_drawBorad"));
        game.wait(0.3);
    }
    Draw& sheet() const { return *mainLayer()._drawPopup->_drawBoard; }
    Point at(Point local) const { return sheet().convertToWorldSpace(local); }
    Color colorAt(Point local) const { return sheet()._render->colorAt(local); }
    // Finds the cell through its picture and returns the place of the picture's parent. It is read
    // anew at every call, so the answer follows a bar that has scrolled.
    Point cell(int bar, int id) const {
        return sprites(DrawPopup::cellPicture(bar, id), mainLayer()._drawPopup.get())
            .at(0)
            ->getParent()
            ->worldpoint();
    }
    // The path must hold at least one point. The finger goes down on the first, moves through all
    // of them and lifts at the last, so a path of one point acts as a tap.
    void stroke(std::initializer_list<Point> path) {
        game.down(*path.begin());
        for (const Point point : path) {
            game.move(point);
        }
        game.up(std::rbegin(path)[0]);
        game.wait(0.3);
    }
    void close() { stroke({sprites("ui/close").at(0)->worldpoint()}); }
};

TEST_F(DrawingBoard, CrayonsPaintTheRainbowOneScrapesAndTheSpongeWipes) {
    open();
    stroke({at({100, 100}), at({300, 100})});
    EXPECT_EQ(colorAt({200, 100}), kRed);

    // The short sideways move takes the crayon out of the bar before it heads for the sheet; a
    // vertical drag from a cell scrolls the bar instead.
    stroke({cell(1, 3), cell(1, 3) + Point{30, 0}, at({100, 300}), at({300, 300})});
    EXPECT_EQ(colorAt({200, 300}), kBlue);
    EXPECT_THAT(mainLayer().childrenOf<DrawPen>(), SizeIs(1));

    stroke({cell(1, 5)});
    // Crosses the red line at (200, 100). This crayon leaves alpha 0 there, whereas the sponge
    // below turns the same pixel white.
    stroke({at({200, 50}), at({200, 150})});
    EXPECT_EQ(sheet()._render->alphaAt({200, 100}), 0);

    const Point sponge = mainLayer()._drawPopup->childrenOf<DrawEarser>().at(0)->worldpoint();
    stroke({sponge, at({200, 20}), at({200, 320})});
    EXPECT_EQ(colorAt({200, 100}), kWhite);
    EXPECT_EQ(colorAt({200, 300}), kWhite);
}

TEST_F(DrawingBoard, StrokeStampsEveryElevenUnitsFromItsStart) {
    open();
    // Stamps fall at 0, 11, 22 and 33, so a stroke of 33 ends on a stamp and one of 32 has its
    // last at 22. The start height comes out as 200 for the first and 100 for the second, which
    // keeps the strokes apart.
    for (const auto& [length, lastStamp] : {std::pair{33, 33}, {32, 22}}) {
        const Point start{100, length * 100 - 3100};
        sheet().draw(at(start), at(start + Point{length, 0}), kRed);
        EXPECT_EQ(colorAt(start + Point{lastStamp + 8, 0}), kRed);
        // For the stroke of 32 this looks at 37. An extra stamp at the stroke's end would have
        // coloured it, being only 5 away.
        EXPECT_EQ(colorAt(start + Point{lastStamp + 15, 0}), kWhite);
    }
}

TEST_F(DrawingBoard, PicturesStickOnlyToTheSheetAndBarsScroll) {
    open();
    stroke({cell(2, 1), at({400, 300})});
    EXPECT_NE(colorAt({400, 300}), kWhite);
    game.played();
    // This end point is in world space and off the sheet. The dragged copy must vanish, leaving
    // the one picture in the bar.
    stroke({cell(3, 1), Point{600, 30}});
    EXPECT_THAT(game.played(), Contains(26106083));
    EXPECT_THAT(sprites("draw/3/1"), SizeIs(1));

    const Point first = cell(1, 1);
    stroke({cell(1, 5), cell(1, 5) + Point{0, 100}});
    EXPECT_NEAR(cell(1, 1).y, first.y + 100, 0.1);
    // The drag began on crayon 5, yet the pen in use is still 1: scrolling does not choose.
    EXPECT_EQ(mainLayer()._drawPopup->_inScreenPenId, 1);
}

TEST_F(DrawingBoard, DrawingIsKeptOnClosingAndOnQuitting) {
    open();
    stroke({at({100, 100}), at({300, 100})});
    close();
    EXPECT_THAT(sprites("draw/1/"), IsEmpty());
    EXPECT_TRUE(sprites("colorBoard", &item("S_drawBorad")).at(0)->isVisible());
    // Less than two seconds have passed since the stroke, so it is the closing that wrote the
    // file.
    EXPECT_TRUE(std::filesystem::exists(CAMERA_PHOTO_PATH() + "/drawBoard/1.png"));
    open();
    stroke({at({100, 200}), at({300, 200})});
    // Restarts with the board still open, so the second line has to be saved by quitting.
    restart();
    open();
    EXPECT_EQ(colorAt({200, 100}), kRed);
    EXPECT_EQ(colorAt({200, 200}), kRed);
}

TEST_F(DrawingBoard, DamagedPictureGivesTheBlankBoard) {
    std::filesystem::create_directories(CAMERA_PHOTO_PATH() + "/drawBoard");
    std::ofstream(Draw::picturePath(1)) << "not a picture";
    restart();
    open();
    EXPECT_EQ(sheet()._render->alphaAt({200, 100}), 255);
    EXPECT_EQ(colorAt({200, 100}), kWhite);
}

TEST_F(DrawingBoard, EvenTheBusiestPictureOfItsSizeComesBack) {
    open();
    const Size size = sheet()._render->contentSize();
    Bitmap noise(static_cast<int>(size.width), static_cast<int>(size.height));
    Random random(1);
    for (int y = 0; y < noise.height(); ++y) {
        for (Pixel* pixel = noise.row(y); pixel < noise.row(y) + noise.width(); ++pixel) {
            // Random channels hardly compress, which makes the PNG about as large as this size
            // allows. The fixed seed gives the same picture in each run.
            const auto channel = [&random] { return static_cast<std::uint8_t>(random.next()); };
            *pixel = {channel(), channel(), channel(), 255};
        }
    }
    // Closed before the file is laid down, so that a save made on closing cannot replace the
    // noise.
    close();
    std::filesystem::create_directories(CAMERA_PHOTO_PATH() + "/drawBoard");
    std::ofstream(Draw::picturePath(1), std::ios::binary) << noise.toPng();
    restart();
    open();
    // Sheet points count upwards from the bottom and bitmap rows downwards from the top, so y = 0
    // is read from row height - 1. The added half aims at the middle of the pixel.
    for (const Point point : {Point{0, 0}, {200, 100}, {size.width - 1, size.height - 1}}) {
        EXPECT_EQ(
            colorAt(point + Point{0.5, 0.5}),
            noise.at(static_cast<int>(point.x), noise.height() - 1 - static_cast<int>(point.y))
                .color());
    }
}

TEST_F(DrawingBoard, PictureThatCannotBeWrittenIsToldOnceAndWrittenWhenItCan) {
    const std::filesystem::path folder = CAMERA_PHOTO_PATH() + "/drawBoard";
    const std::filesystem::path picture = Draw::picturePath(1);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{1000, roomy.rlim_max};
    // Writing past the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error instead. Only the soft limit is lowered, so it can be
    // raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    struct Fault {
        const char* name;
        std::function<void()> make;
        std::function<void()> mend;
    };
    const Fault faults[] = {
        {"a file in place of its folder", [&] { std::ofstream(folder) << "in the way"; },
         [&] { std::filesystem::remove(folder); }},
        {"a folder in place of the picture", [&] { std::filesystem::create_directories(picture); },
         [&] { std::filesystem::remove(picture); }},
        {"a full disk", [&] { setrlimit(RLIMIT_FSIZE, &full); },
         [&] { setrlimit(RLIMIT_FSIZE, &roomy); }},
    };
    const auto easel = [this] { return sprites("colorBoard", &item("S_drawBorad")).at(0); };
    int round = 0;
    // Taken by reference because the address is compared with the start of the array below.
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        open();
        std::filesystem::create_directories(folder.parent_path());
        // Removes what the previous fault's round managed to save, so that the new obstacle can
        // take its place.
        std::filesystem::remove_all(folder);
        fault.make();
        testing::internal::CaptureStderr();
        for (int autosave = 0; autosave < 2; ++autosave, ++round) {
            stroke({at({100, 20.0 + 20 * round}), at({300, 20.0 + 20 * round})});
            game.wait(kPastAutosave);
        }
        // Closed, and opened again, while the drawing still cannot be written.
        close();
        EXPECT_FALSE(mainLayer()._drawPopup);
        EXPECT_TRUE(easel()->isVisible());
        // The counter has already moved past the last stroke, hence the - 1: after the first fault
        // it is 2, and the line looked at is at 40.
        EXPECT_EQ(easel()->childrenOf<Canvas>().at(0)->colorAt({200, 20.0 + 20 * (round - 1)}),
                  kRed);
        game.wait(kPastAutosave);
        open();
        EXPECT_EQ(colorAt({200, 20.0 + 20 * (round - 1)}), kRed);
        close();
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.host().errorHandler().count(), 0);
        const std::string told = "The drawing cannot be saved to " + picture.string();
        EXPECT_THAT(console, testing::HasSubstr(told));
        // Equal first and last positions mean a single message, although several saves failed. The
        // console is captured per fault, so each new failure after a successful write must be told
        // again.
        EXPECT_EQ(console.find(told), console.rfind(told)) << console;
        EXPECT_FALSE(std::filesystem::is_regular_file(picture));

        // Written when the board next closes, or else at the next try with the board closed.
        fault.mend();
        if (&fault == faults) {
            open();
            close();
        } else {
            game.wait(kPastAutosave);
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    }
    restart();
    open();
    // All six lines are expected, two per fault, even though the saved file was deleted between
    // rounds.
    for (int line = 0; line < round; ++line) {
        EXPECT_EQ(colorAt({200, 20.0 + 20 * line}), kRed) << line;
    }
}

}  // namespace
}  // namespace daytrip::mermaidpark
