/*
 * Fills the content area with copies of one picture, for drawing and for hit tests alike. Flips
 * mirror the whole area, not each tile, so both use the content size as the box.
 */
#include "engine/scene/TiledSprite.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace daytrip {

TiledSprite::TiledSprite(std::string_view path, Size area) : Chained(path) {
    contentSize(area);
}

void TiledSprite::display(std::string_view path) {
    const Size area = contentSize();
    Sprite::display(path);
    contentSize(area);
}

double TiledSprite::opacityAt(Point local) const {
    const Point inArea = flipped({}, contentSize()).apply(local);
    const Size tile = pictureSize();
    if (!(inArea.x >= 0 && inArea.x < cw() && inArea.y >= 0 && inArea.y < ch()) ||
        tile.width <= 0 || tile.height <= 0) {
        return 0;
    }
    // The tiles are laid from the upper left corner; the picture's rows count up from its foot.
    const double rowFromTop = std::floor(std::fmod(ch() - inArea.y, tile.height));
    // Half a row is taken off to hit the row's middle: at height 100, tile height 30 and y = 95,
    // the row from the top is 5 and the picture's y is 24.5.
    return pictureOpacityAt({std::fmod(inArea.x, tile.width), tile.height - rowFromTop - 0.5});
}

void TiledSprite::draw(DrawList& list, const Affine& toScreen, double alpha) {
    if (picture()) {
        list.tiles(*picture(), contentSize(), flipped(toScreen, contentSize()),
                   Pixel::of(color(), alpha));
    }
}

}  // namespace daytrip
