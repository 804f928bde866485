#pragma once

#include "engine/render/Program.h"

namespace daytrip::bench {

/// The yardstick for a frame: nothing but OpenGL blending one translucent picture over the screen.
/// Needs the window's context.
class BareFrame {
public:
    BareFrame();
    ~BareFrame();

    /// Clears, blends as many pixels as `screens` screens have, and waits for the result.
    void draw(double screens);

private:
    Program _program;
    unsigned _texture = 0;
};

}  // namespace daytrip::bench
