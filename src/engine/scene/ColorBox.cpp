/*
 * Fills the node's content rectangle with its current colour, both read at each draw, so later
 * changes of size or tint show.
 */
#include "engine/scene/ColorBox.h"

#include "engine/render/DrawList.h"

namespace daytrip {

ColorBox::ColorBox(Size size, Color fill) {
    markKind(NodeKind<ColorBox>::bit);
    contentSize(size).color(fill);
}

ColorBox::~ColorBox() {
    unmarkKind(NodeKind<ColorBox>::bit);
}

void ColorBox::draw(DrawList& list, const Affine& toScreen, double alpha) {
    list.fill({0, 0, cw(), ch()}, toScreen, Pixel::of(color(), alpha));
}

}  // namespace daytrip
