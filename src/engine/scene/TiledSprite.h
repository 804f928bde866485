#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip {

/// A sprite that repeats its picture over its whole content, from the upper left corner.
class TiledSprite : public Chained<TiledSprite, Sprite> {
public:
    TiledSprite(std::string_view path, Size area);

    /// Keeps the content size.
    void display(std::string_view path) override;
    double opacityAt(Point local) const override;

protected:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;
};

}  // namespace daytrip
