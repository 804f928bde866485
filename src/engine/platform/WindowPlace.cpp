#include "engine/platform/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace daytrip {
namespace {
/// A length worked out from a shape, which should be whole, is not cut short by a rounding error.
constexpr double kRoundingSlack = 1e-9;

/// The largest size up to `most` that fits in the room the frame leaves on the usable area, with a
/// width / height from `narrowest` to `widest`; `whole` makes pixels of it.
PixelRect fitted(const PixelRect& usable, const WindowFrame& frame, Size most, double narrowest,
                 double widest, auto&& whole) {
    const int roomWidth = usable.width - frame.left - frame.right;
    const int roomHeight = usable.height - frame.top - frame.bottom;
    const double width = std::min<double>(most.width, roomWidth);
    const double height = std::min<double>(most.height, roomHeight);
    const int fittedWidth = std::max(1, whole(std::min(width, height * widest)));
    const int fittedHeight = std::max(1, whole(std::min(height, width / narrowest)));
    return {usable.x + frame.left + (roomWidth - fittedWidth) / 2,
            usable.y + frame.top + (roomHeight - fittedHeight) / 2, fittedWidth, fittedHeight};
}
}  // namespace

PixelRect placeWindow(const PixelRect& usable, const WindowFrame& frame, Size wanted,
                      double narrowest, double widest) {
    // Rounded down, the shape stays between the narrowest and the widest.
    return fitted(usable, frame, wanted, narrowest, widest, [](double length) {
        return static_cast<int>(std::floor(length + kRoundingSlack));
    });
}

std::optional<PixelRect> placeFramedAgain(const PixelRect& usable, const WindowFrame& frame,
                                          const PixelRect& first) {
    if (usable.contains(frame.around(first))) {
        return std::nullopt;
    }
    // Rounded to the nearest pixel, the picture made for the first shape fills the window but for
    // a part of a pixel, which the drawing makes up.
    const double shape = static_cast<double>(first.width) / std::max(1, first.height);
    return fitted(usable, frame, {first.width, first.height}, shape, shape,
                  [](double length) { return static_cast<int>(std::lround(length)); });
}

}  // namespace daytrip
