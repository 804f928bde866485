#pragma once

#include "engine/base/Geometry.h"

namespace daytrip {

class Program;

/// A picture the size of the window with a stencil buffer of its own, for the frames that clip.
/// The window itself has none: software drivers take their quickest path only without one.
class Offscreen {
public:
    Offscreen() = default;
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    /// Draws into it from now on, making it `pixels` large first if need be; false when the driver
    /// cannot draw into a picture with a stencil.
    bool begin(Size pixels);
    /// Draws into the window again, and copies the picture onto it pixel for pixel with `copy`, a
    /// program that shows texels as they are.
    void end(Program& copy);

private:
    void release();

    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _stencil = 0;
    Size _size;
    bool _broken = false;
};

}  // namespace daytrip
