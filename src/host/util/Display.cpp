/*
 * Short wrappers over `make`, the host's director and the sprite's pixel test. What a factory
 * returns still needs a parent, which the caller gives it with `to`.
 */
#include "host/util/Display.h"

#include "engine/scene/TiledSprite.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"

namespace daytrip {

Sprite& D::img(std::string_view path) {
    return make<Sprite>(path);
}

Scene* D::getRunningScene() {
    return Host::current().director().runningScene();
}

Node& U::loadNode(Size contentSize) {
    return make<Node>().contentSize(contentSize);
}

ColorBox& U::loadNodeMask(const Mask& mask) {
    return make<ColorBox>(mask.contentSize, mask.color).opacity(mask.opacity);
}

TiledSprite& U::loadSpriteTile(std::string_view imgName, Size size) {
    return make<TiledSprite>(imgName, size);
}

bool TH::isTouchAlpha(const Sprite& sprite, Point world) {
    // The pixel test wants the sprite's own space, so the world point is converted first.
    return !sprite.isOpaqueAt(sprite.convertToNodeSpace(world));
}

}  // namespace daytrip
