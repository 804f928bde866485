#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace daytrip {

/// A rectangle of the display in whole pixels, from its upper left, with y pointing down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
    /// Edges count as inside.
    constexpr bool contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
};

/// What a window manager draws around a window, in pixels on each side.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    constexpr bool operator==(const WindowFrame&) const = default;
    /// The window's inside with the frame around it.
    constexpr PixelRect around(const PixelRect& inside) const {
        return {inside.x - left, inside.y - top, inside.width + left + right,
                inside.height + top + bottom};
    }
};

/// The inside of a window in the middle of the usable area, frame and all: `wanted` where there
/// is room, else the largest that fits, with a width / height from `narrowest` to `widest`.
PixelRect placeWindow(const PixelRect& usable, const WindowFrame& frame, Size wanted,
                      double narrowest, double widest);

/// Where a window placed at `first` without a frame goes once its frame is known: nowhere else
/// where the frame fits around it on the usable area, else in the middle, as large as fits in the
/// shape it has, which the picture drawn in it was made for.
std::optional<PixelRect> placeFramedAgain(const PixelRect& usable, const WindowFrame& frame,
                                          const PixelRect& first);

}  // namespace daytrip
