#pragma once

#include "engine/scene/Sprite.h"

namespace daytrip {

/// A sprite that is filled with its colour instead of a picture; anchored at its middle.
class ColorBox : public Chained<ColorBox, Sprite> {
public:
    explicit ColorBox(Size size, Color fill = kWhite);
    ~ColorBox() override;

protected:
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;
};

template <>
struct NodeKind<ColorBox> {
    static constexpr std::uint16_t bit = 1 << 2;
};

}  // namespace daytrip
