/*
 * Joins rectangles, boxes a transformed one and undoes a transform, each time giving a new value.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace daytrip {

Rect Rect::united(const Rect& other) const {
    if (other.empty()) {
        return *this;
    }
    if (empty()) {
        return other;
    }
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left,
            std::max(top(), other.top()) - bottom};
}

Rect Affine::bounds(const Rect& rect) const {
    const Point middle = apply(rect.center());
    // Absolute terms give the extent without visiting corners: a quarter turn (a=0, b=1, c=-1,
    // d=0) makes 4 by 2 into 2 by 4.
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

Affine Affine::inverse() const {
    const double det = a * d - b * c;
    if (std::abs(det) < kFlatDeterminant) {
        return {1, 0, 0, 1, -tx, -ty};
    }
    // The shift is undone in the inverse's own scale: x' = 2x + 6 becomes x = 0.5x' - 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace daytrip
