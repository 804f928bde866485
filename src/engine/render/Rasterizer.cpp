/*
 * Draws a list's quads into a surface on the processor, batch by batch, as two triangles each.
 * Every pixel centre in a triangle's box is tested against the three edges, and the same three
 * numbers then weigh the corners' colours and texture coordinates. The resulting paint passes the
 * stencil and is blended into the surface. Points count upwards from the lower left and bitmap
 * rows downwards, so y is turned over on the way.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace daytrip {

namespace {
using Vertex = DrawList::Vertex;
using Stencil = DrawList::Stencil;

/// Red, green, blue and alpha from 0 to 255.
struct Paint {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static Paint of(Pixel p) { return {float(p.r), float(p.g), float(p.b), float(p.a)}; }
    Paint operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    Paint operator*(const Paint& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Paint operator+(const Paint& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Pixel pixel() const {
        // Clamped before the conversion, because a float outside the range of a byte has no
        // defined result. 127.6 becomes 128, and a sum of 300 becomes 255.
        const auto rounded = [](float level) {
            return static_cast<std::uint8_t>(std::clamp(level + 0.5F, 0.0F, 255.0F));
        };
        return {rounded(r), rounded(g), rounded(b), rounded(a)};
    }
};

// Blends the four texels around the point. Their centres lie at halves, hence the 0.5: in a
// texture 4 wide, u = 0.5 gives x = 1.5, half of texel 1 and half of texel 2.
Paint sample(const Bitmap& texture, float u, float v) {
    const float x = std::clamp(u * float(texture.width()) - 0.5F, 0.0F, float(texture.width() - 1));
    const float y =
        std::clamp(v * float(texture.height()) - 0.5F, 0.0F, float(texture.height() - 1));
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const auto inRow = [&, share = x - float(left)](int row) {
        return Paint::of(texture.at(left, row)) * (1 - share) +
               Paint::of(texture.at(left + 1, row)) * share;
    };
    const float share = y - float(top);
    return inRow(top) * (1 - share) + inRow(top + 1) * share;
}

/// Twice the area of the triangle; positive when it runs anticlockwise.
double sideOf(const Vertex& from, const Vertex& to, double x, double y) {
    return (from.x - x) * (to.y - y) - (from.y - y) * (to.x - x);
}

/// A point right on an edge belongs to exactly one of the two triangles that share it.
bool isInside(double side, const Vertex& from, const Vertex& to) {
    // The shared edge runs in opposite directions in the two triangles, and only the one where it
    // runs down, or left when level, takes the point. Otherwise a translucent quad would show its
    // diagonal, painted twice or not at all.
    return side > 0 || (side == 0 && (to.y < from.y || (to.y == from.y && to.x < from.x)));
}

class Rasterizer {
public:
    Rasterizer(Picture& surface, Blend blend) : _surface(surface), _blend(blend) {}

    void draw(std::span<const DrawList::Quad> quads, const Bitmap* texture, Stencil stencil) {
        _texture = texture;
        _stencil = stencil;
        if (stencil.bits != 0) {
            // Resizing to the same size keeps the bits, so what one batch sets is there for later
            // ones to test. New bits start at zero.
            _stencilBits.resize(_surface.box().area());
        }
        for (const DrawList::Quad& quad : quads) {
            triangle(quad[0], quad[1], quad[2]);
            triangle(quad[0], quad[2], quad[3]);
        }
    }

private:
    PixelBox boxAround(const Vertex& a, const Vertex& b, const Vertex& c) const {
        const auto inside = [](float at, int most) {
            return static_cast<int>(std::clamp(at, 0.0F, float(most)));
        };
        const int width = _surface.width();
        const int height = _surface.height();
        // With a height of 100, a triangle from y = 10 to 20 gets rows 100 - 21 = 79 up to but not
        // including 100 - 10 = 90. The extra 1 makes up for cutting off fractions.
        return {inside(std::min({a.x, b.x, c.x}), width),
                height - inside(std::max({a.y, b.y, c.y}) + 1, height),
                inside(std::max({a.x, b.x, c.x}) + 1, width),
                height - inside(std::min({a.y, b.y, c.y}), height)};
    }

    void triangle(const Vertex& a, Vertex b, Vertex c) {
        // The inside test needs corners that run anticlockwise, and a mirrored quad has them the
        // other way round.
        if (sideOf(a, b, c.x, c.y) < 0) {
            std::swap(b, c);
        }
        const double area = sideOf(a, b, c.x, c.y);
        // Written this way round, it turns away areas that are not a number as well as flat
        // triangles, and so guards the division below.
        if (!(area > 0)) {
            return;
        }
        const PixelBox box = boxAround(a, b, c);
        Bitmap& target = _surface.change(box);
        for (int row = box.top; row < box.bottom; ++row) {
            const double y = target.height() - row - 0.5;
            for (int column = box.left; column < box.right; ++column) {
                const double x = column + 0.5;
                // Each side is twice the area of the triangle between the point and one edge.
                // Divided by the whole area, it is the weight of the corner opposite that edge, so
                // `sides[1]`, for the edge from c to a, belongs to b.
                const std::array sides{sideOf(b, c, x, y), sideOf(c, a, x, y), sideOf(a, b, x, y)};
                if (isInside(sides[0], b, c) && isInside(sides[1], c, a) &&
                    isInside(sides[2], a, b)) {
                    put(target, column, row,
                        paintAt(a, b, c, float(sides[1] / area), float(sides[2] / area)));
                }
            }
        }
    }

    Paint paintAt(const Vertex& a, const Vertex& b, const Vertex& c, float ofB, float ofC) const {
        const float ofA = 1 - ofB - ofC;
        const Paint color =
            Paint::of(a.color) * ofA + Paint::of(b.color) * ofB + Paint::of(c.color) * ofC;
        if (!_texture) {
            return color;
        }
        // Both factors run to 255, so the product is scaled back: 255 * 128 / 255 = 128.
        return sample(*_texture, a.u * ofA + b.u * ofB + c.u * ofC,
                      a.v * ofA + b.v * ofB + c.v * ofC) *
               color * (1.0F / 255);
    }

    void put(Bitmap& target, int column, int row, const Paint& paint) {
        // Batches that set or clear bits return before any colour is written; the others go on
        // only where their bits have the wanted value. With a threshold of 0.5, an alpha of 128
        // sets the bits and 127 does not.
        if (_stencil.bits != 0) {
            std::uint8_t& bits = _stencilBits[std::size_t(row) * target.width() + column];
            if (_stencil.use == Stencil::Use::Clear) {
                bits &= ~_stencil.bits;
            } else if (_stencil.use == Stencil::Use::Set &&
                       paint.pixel().a > _stencil.threshold * 255) {
                bits |= _stencil.bits;
            }
            if (_stencil.use != Stencil::Use::Test || (bits & _stencil.bits) != _stencil.wanted) {
                return;
            }
        }
        Pixel& pixel = target.row(row)[column];
        // Colours are premultiplied, so the paint is added as it is. Paint with alpha 51 leaves 1
        // - 51 / 255 = 0.8 of what was there, and erasing stops at that.
        const Paint kept = Paint::of(pixel) * (1 - paint.a / 255);
        pixel = (_blend == Blend::Erase ? kept : kept + paint).pixel();
    }

    Picture& _surface;
    Blend _blend;
    const Bitmap* _texture = nullptr;
    Stencil _stencil;
    std::vector<std::uint8_t> _stencilBits;
};
}  // namespace

void rasterize(DrawList& list, Picture& surface, Blend blend) {
    Rasterizer rasterizer(surface, blend);
    for (const DrawList::Batch& batch : list.batches()) {
        // Keeps the picture alive while its pixels are read. If it is already gone, the quads are
        // filled with their plain colours.
        const std::shared_ptr<Picture> picture =
            batch.texture < 0 ? nullptr : list.atlas().textures()[batch.texture].picture.lock();
        rasterizer.draw(list.quads().subspan(batch.firstQuad, batch.quadCount),
                        picture ? &picture->pixels() : nullptr, batch.stencil);
    }
}

}  // namespace daytrip
