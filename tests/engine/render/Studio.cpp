/*
 * Gives the render tests a scratch folder for PNG files, a stage to show them on, and a window and
 * renderer made at the first draw. Each draw keeps a screenshot, which at and shows read, so they
 * tell of the last frame and not of later changes to the stage.
 */
#include "engine/render/Studio.h"

#include <fmt/format.h>

#include <filesystem>

namespace daytrip {

Studio::Studio() : folder(std::filesystem::temp_directory_path() / "daytrip-studio-XXXXXX") {
    // mkdtemp replaces the six X in place, so folder holds the real path only after this call.
    EXPECT_NE(mkdtemp(folder.data()), nullptr);
    files.addSearchPath("res/");
    files.loadArchive("res/box.bin");
}

Studio::~Studio() {
    std::filesystem::remove_all(folder);
}

std::string Studio::picture(int width, int height, const std::function<Pixel(int, int)>& paint) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are stored from the top while paint counts from the bottom: at height 100, y 0 goes
        // to row 99.
        Pixel* row = bitmap.row(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            row[x] = paint(x, y);
        }
    }
    // The running number keeps a later picture from overwriting an earlier one.
    std::string path = fmt::format("{}/{}.png", folder, ++_pictures);
    EXPECT_TRUE(Files::writeAtomically(path, bitmap.toPng()));
    return path;
}

std::string Studio::picture(int width, int height, Color color, double alpha) {
    return picture(width, height, [pixel = Pixel::of(color, alpha)](int, int) { return pixel; });
}

Sprite& Studio::put(const std::string& path, Point corner) {
    return make<Sprite>(path).to(stage.root()).anchor(0, 0).p(corner);
}

const Renderer::Stats& Studio::draw(Size screen) {
    if (!_window) {
        _window = std::make_unique<Window>(Window::Options{.size = kScreen, .hidden = true});
        _renderer = std::make_unique<Renderer>(*_window);
    }
    _renderer->draw(stage.root(), screen);
    shot = _renderer->screenshot();
    return _renderer->stats();
}

Color Studio::at(int x, int y) const {
    return shot.at(x, shot.height() - 1 - y).color();
}

testing::AssertionResult Studio::shows(int x, int y, Color expected, int tolerance) const {
    const Color seen = at(x, y);
    // Each channel is weighed alone: with a tolerance of 2, an expected 76 accepts 74 to 78.
    if (std::abs(seen.r - expected.r) <= tolerance && std::abs(seen.g - expected.g) <= tolerance &&
        std::abs(seen.b - expected.b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << fmt::format("({}, {}) shows {}, {}, {}", x, y, seen.r, seen.g, seen.b);
}

void Studio::wait(double seconds) {
    // Rounds to the nearest whole step, so less than half a step runs none.
    for (auto steps = std::lround(seconds / kStepSeconds); steps > 0; --steps) {
        stage.step();
    }
}

}  // namespace daytrip
