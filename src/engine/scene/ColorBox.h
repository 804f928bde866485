#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip {

/// A sprite that is filled with its colour instead of a picture; anchored at its middle.
class ColorBox : public Chained<ColorBox, Sprite> {
public:
    explicit ColorBox(Size size, Color fill = kWhite);

protected:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;
};

}  // namespace daytrip
