#include "engine/scene/TiledSprite.h"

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

void TiledSprite::draw(DrawList& list, const Affine& toScreen, double alpha) {
    if (picture()) {
        list.tiles(*picture(), contentSize(), flipped(toScreen, contentSize()),
                   Pixel::of(color(), alpha));
    }
}

}  // namespace daytrip
