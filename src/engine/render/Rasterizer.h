#pragma once

namespace daytrip {

class DrawList;
class Picture;

/// How new paint meets what a surface holds.
enum class Blend {
    Over,   ///< Covers it.
    Erase,  ///< Takes it away as far as the paint is opaque.
};

/// Draws a list into a surface without a graphics context. The list must have been made without
/// atlas pages, for the surface's size. Shaders are left out.
void rasterize(DrawList& list, Picture& surface, Blend blend);

}  // namespace daytrip
