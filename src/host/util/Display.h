#pragma once

#include <string_view>

#include "engine/scene/ColorBox.h"
#include "engine/scene/Sprite.h"

namespace daytrip {

class Scene;
class TiledSprite;

namespace D {
/// A new sprite, anchored at its centre.
Sprite& img(std::string_view path);
/// Null before the first scene.
Scene* getRunningScene();
}  // namespace D

namespace U {
/// An empty node, anchored at its lower left corner.
Node& loadNode(Size contentSize = {});

struct Mask {
    Size contentSize;
    Color color = kBlack;
    double opacity = 255;
};
/// A coloured box, anchored at its centre.
ColorBox& loadNodeMask(const Mask& mask);
/// A picture repeated over an area, anchored at its centre.
TiledSprite& loadSpriteTile(std::string_view imgName, Size size);
}  // namespace U

namespace TH {
/// True when the screen point misses the sprite's painted pixels.
bool isTouchAlpha(const Sprite& sprite, Point world);
inline bool isTouchNotAlpha(const Sprite& sprite, Point world) {
    return !isTouchAlpha(sprite, world);
}
}  // namespace TH

}  // namespace daytrip
