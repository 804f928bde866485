#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Chained.h"

namespace daytrip {

class Picture;
struct Shading;

/// A node that shows a picture, or none; anchored at its middle. The picture keeps its own size and
/// stays at the lower left corner when the content size is changed.
class Sprite : public Chained<Sprite> {
public:
    Sprite();
    /// An empty path is no picture.
    explicit Sprite(std::string_view path);
    ~Sprite() override;

    /// Shows another picture and takes its size; an empty path takes the picture away.
    void display(std::string_view path) override;
    /// The same for a picture that is at hand, such as a canvas's.
    Sprite& setPicture(std::shared_ptr<Picture> picture);
    /// Null when there is none.
    const std::shared_ptr<Picture>& picture() const { return _picture; }
    /// The path shown now, with ".png"; empty when there is none.
    const std::string& imagePath() const;
    Size pictureSize() const;
    /// Whether the picture is not fully transparent at a point of the node's own space, whatever
    /// the node's opacity.
    bool isOpaqueAt(Point local) const;
    /// How opaque the picture is at a point of the node's own space, from 0 to 1, whatever the
    /// node's opacity; 0 outside it.
    virtual double opacityAt(Point local) const;

    /// Draws through "shaders/<name>.frag" from now on, with no uniform set.
    Sprite& setShader(std::string_view name);
    Sprite& clearShader();
    /// Empty without a shader.
    std::string_view shaderName() const;
    /// Sets a uniform; does nothing without a shader. Until they are set, "u_time" follows the
    /// stage's clock and "u_opa" (0 to 1) the node's opacity; any other is 0.
    Sprite& setProgramFloat(std::string_view name, double value);
    Sprite& setProgramVector(std::string_view name, double x, double y, double z = 0, double w = 0);
    /// What a uniform (its first number) has been set to.
    double programFloat(std::string_view name, double otherwise = 0) const;

    void visit(DrawList& list, const Affine& parentToScreen, double parentAlpha) override;

protected:
    /// How opaque the picture itself is at a point of it, unflipped.
    double pictureOpacityAt(Point inPicture) const;
    void draw(DrawList& list, const Affine& toScreen, double alpha) override;
    /// `toScreen` with the node's flips applied to a box of the given size.
    Affine flipped(const Affine& toScreen, Size size) const;

private:
    std::shared_ptr<Picture> _picture;
    /// The picture's, kept here so that a sprite out of view is passed over without reading it.
    Size _pictureSize;
    std::unique_ptr<Shading> _shading;
};

template <>
struct NodeKind<Sprite> {
    static constexpr std::uint16_t bit = 1 << 0;
};

}  // namespace daytrip
