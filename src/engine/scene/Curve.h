#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Chained.h"

namespace daytrip {

class Picture;

/// A picture laid along points of the node's own space, such as a rope. The picture's width runs
/// along the curve and repeats; its height, times `strokeScale`, is the curve's thickness.
class Curve : public Chained<Curve> {
public:
    explicit Curve(std::string_view path, double strokeScale = 1);

    Curve& setPaths(const std::vector<Point>& points);
    const std::vector<Point>& paths() const { return _points; }

protected:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;

private:
    /// From the curve's middle to its upper edge at one of its points.
    Point sidewaysAt(std::size_t index) const;

    std::shared_ptr<Picture> _picture;
    double _strokeScale;
    std::vector<Point> _points;
};

}  // namespace daytrip
