#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Sprite.h"

namespace daytrip {

class Bitmap;

/// A sprite that can be painted on and keeps what was painted; transparent at first, anchored at
/// its middle. Points count from its lower left corner. It works without a graphics context, and
/// `Sprite::setPicture(canvas.picture())` shows the painting elsewhere, also after the canvas.
class Canvas : public Chained<Canvas, Sprite> {
public:
    explicit Canvas(Size size);
    ~Canvas() override;

    /// Paints a picture with its middle on the point.
    Canvas& stamp(std::string_view path, Point at, double scale = 1, Color tint = kWhite);
    /// Takes the painting away as far as the picture, with its middle on the point, is opaque.
    Canvas& erase(std::string_view path, Point at, double scale = 1);
    /// Paints a node and its children as if the canvas were its parent; shaders are left out.
    Canvas& paint(Node& node);
    /// Takes the painting away as far as the node and its children are opaque.
    Canvas& erase(Node& node);
    /// Replaces everything with one colour; `alpha` runs from 0 to 1.
    Canvas& fill(Color color, double alpha = 1);
    Canvas& clear() { return fill(kBlack, 0); }

    /// Replaces everything with a PNG file, centred; a game path or an absolute one. False, with
    /// nothing changed, when the file is absent or damaged.
    bool load(std::string_view path);
    /// Replaces everything with a picture, centred.
    Canvas& show(const Bitmap& picture);
    const Bitmap& pixels() const;
    /// Writes a PNG file, leaving the old one or the whole new one whatever happens.
    bool save(const std::string& absolutePath) const;

    /// 0 to 255; 0 outside.
    int alphaAt(Point local) const;
    Color colorAt(Point local) const;

private:
    void apply(bool erasing, auto&& addToList);

    std::shared_ptr<Picture> _surface;
    std::unique_ptr<DrawList> _list;
};

}  // namespace daytrip
