#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/files/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace daytrip {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// A stage with the game's shaders and effects, pictures made by the test, and a hidden window that
/// opens only when a frame is drawn.
class Studio : public testing::Test {
protected:
    static constexpr Size kScreen{400, 300};

    Studio();
    ~Studio() override;

    /// Writes a PNG file and answers its path. `paint` gets x and y from the lower left corner.
    std::string picture(int width, int height, const std::function<Pixel(int, int)>& paint);
    std::string picture(int width, int height, Color color, double alpha = 1);
    /// Shows a picture with its lower left corner on the point.
    Sprite& put(const std::string& path, Point corner = {});

    const Renderer::Stats& draw(Size screen = kScreen);
    /// A pixel of the last frame, counted from the window's lower left corner.
    Color at(int x, int y) const;
    testing::AssertionResult shows(int x, int y, Color expected, int tolerance = 2) const;
    void wait(double seconds);

    std::string folder;
    Files files{Files::executableFolder()};
    Stage stage{files};
    Bitmap shot;

private:
    int _pictures = 0;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace daytrip
