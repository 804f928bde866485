/*
 * Lays a picture along a line of points as a chain of quads, starting a new piece at each point
 * and each repeat of the picture. Neighbouring segments share the sideways vector at their common
 * point, so they join without a gap.
 */
#include "engine/scene/Curve.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Stage.h"

namespace daytrip {

namespace {
constexpr double kMostRepeatsBetweenPoints = 1000;
}

Curve::Curve(std::string_view path, double strokeScale)
    : _picture(Stage::current().pictures().get(path)), _strokeScale(strokeScale) {}

Curve& Curve::setPaths(const std::vector<Point>& points) {
    _points = points;
    forgetExtent();
    return *this;
}

// The direction runs from the point before to the point after, turned left by a right angle. For
// (0, 0), (10, 0), (10, 10) and half a thickness of 4, the middle point gets about (-2.8, 2.8).
// Coinciding neighbours give zero. There must be at least one point.
Point Curve::sidewaysAt(std::size_t index) const {
    const Point along =
        _points[std::min(index + 1, _points.size() - 1)] - _points[index == 0 ? 0 : index - 1];
    const double length = along.length();
    return length > 0 ? Point{-along.y, along.x} * (_picture->height() * _strokeScale / 2 / length)
                      : Point{};
}

void Curve::draw(DrawList& list, const Affine& toScreen, double alpha) {
    const double width = _picture->size().width;
    const double height = _picture->size().height;
    const Pixel tint = Pixel::of(color(), alpha);
    // A rim of one unit fades out on either side, which smooths the edges.
    const double rim = 1 + 2 / (height * _strokeScale);
    double source = 0;  // How far into the picture the curve has come.
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Point along = _points[i + 1] - _points[i];
        const double length = along.length() / _strokeScale;
        // Written as a negation so that NaN, from an empty picture and a segment without length,
        // is skipped too.
        if (!(length / width < kMostRepeatsBetweenPoints)) {
            continue;
        }
        const Point firstSideways = sidewaysAt(i);
        const Point turn = sidewaysAt(i + 1) - firstSideways;
        // A `side` of -1 or 1 is the stroke's edge, and anything beyond is transparent. With a
        // thickness of 8 the rim is 1.25, or 5 units from the middle instead of 4.
        const auto corner = [&](double distance, double x, double side) {
            const double share = distance / length;
            const Point at = _points[i] + along * share + (firstSideways + turn * share) * side;
            return DrawList::Corner{toScreen.apply(at),
                                    {x, side > 0 ? height : 0},
                                    std::abs(side) > 1 ? Pixel{} : tint};
        };
        // One piece for each repeat of the picture.
        for (double done = 0; done < length;) {
            // With a picture 32 wide and a segment of 50, the first piece takes all 32 and the
            // second 18; the next segment goes on from 18 in the picture.
            const bool repeats = width - source <= length - done;
            const double next = repeats ? done + width - source : length;
            const double end = repeats ? width : source + length - done;
            for (const auto& [low, high] : {std::pair{-rim, -1.0}, {-1.0, 1.0}, {1.0, rim}}) {
                list.shape(_picture.get(), {corner(done, source, low), corner(next, end, low),
                                            corner(next, end, high), corner(done, source, high)});
            }
            source = repeats ? 0 : end;
            done = next;
        }
    }
}

}  // namespace daytrip
