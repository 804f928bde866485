/*
 * Draws a share of a sprite's picture, cut out by shownPart() from the current percentage and
 * direction.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace daytrip {

ProgressBar::ProgressBar(std::string_view path, Grows direction)
    : Chained(path), _direction(direction) {}

ProgressBar& ProgressBar::setPercentage(double percentage) {
    _percentage = std::clamp(percentage, 0.0, 100.0);
    forgetExtent();
    return *this;
}

Rect ProgressBar::shownPart() const {
    const auto [width, height] = pictureSize();
    const double share = _percentage / 100;
    if (_direction == Grows::Up || _direction == Grows::Down) {
        // The strip touches the edge it grows from: at 25 percent of a height of 80, Up shows 0 to
        // 20 and Down 60 to 80.
        return {0, _direction == Grows::Up ? 0 : height * (1 - share), width, height * share};
    }
    return {_direction == Grows::Right ? 0 : width * (1 - share), 0, width * share, height};
}

void ProgressBar::draw(DrawList& list, const Affine& toScreen, double alpha) {
    // Without a picture there is nothing to dereference, so nothing is drawn.
    if (picture()) {
        list.part(*picture(), shownPart(), flipped(toScreen, pictureSize()),
                  Pixel::of(color(), alpha));
    }
}

}  // namespace daytrip
