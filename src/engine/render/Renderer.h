#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

namespace daytrip {

class Bitmap;
class Node;
class Window;

/// Draws the nodes of the current stage into a window, which must outlive it. It is the only part
/// of the game that needs a graphics context, and may serve one stage after another.
class Renderer {
public:
    /// Of the last frame drawn.
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        /// The pixels covered, over the screen's area.
        double screensFilled = 0;
        /// What building the draw list took.
        double listSeconds = 0;
    };

    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws (0, 0) to `screen` as large as the window allows, on black. `Window::swap` shows it.
    void draw(Node& root, Size screen);
    /// Waits until the frame has really been drawn.
    void finish();
    const Stats& stats() const;

    /// The window's pixels; to be asked after `draw` and before the swap.
    Bitmap screenshot();
    /// The same as a PNG file; false when it cannot be written.
    bool saveScreenshot(const std::string& path);

private:
    class Device;
    std::unique_ptr<Device> _device;
};

}  // namespace daytrip
