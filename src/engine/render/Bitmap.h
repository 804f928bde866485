#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip {

/// A colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// `alpha` runs from 0 to 1.
    static constexpr Pixel of(Color color, double alpha = 1) {
        if (alpha >= 1) {
            return {color.r, color.g, color.b, 255};
        }
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is not constexpr
        const unsigned level = alpha > 0 ? unsigned(alpha * 255 + 0.5) : 0;
        if (color == Color{}) {
            const auto same = static_cast<std::uint8_t>(level);
            return {same, same, same, same};
        }
        const auto scaled = [level](unsigned channel) {
            return static_cast<std::uint8_t>((channel * level + 127) / 255);
        };
        return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(255)};
    }
    /// The colour with the alpha taken out again; black where nothing is.
    Color color() const;
    constexpr bool operator==(const Pixel&) const = default;
};

/// A block of pixels, counted from the upper left; the far edges are outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr int area() const { return width() * height(); }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    PixelBox united(const PixelBox& other) const;
    PixelBox within(const PixelBox& limit) const;
    constexpr bool operator==(const PixelBox&) const = default;
};

/// Pixels in memory, row by row from the top.
class Bitmap {
public:
    static constexpr int kLongestSide = 16384;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// The extent that a PNG file's header states; nothing when it is no PNG of a usable size.
    static std::optional<PixelBox> measurePng(std::string_view file);
    /// Whether a PNG file's chunks are all there, up to its end, with the right checksums: a test
    /// for a file of the user's, which the decoder would complain of each time it met it.
    static bool isWholePng(std::string_view file);
    /// Nothing when the file is damaged.
    static std::optional<Bitmap> fromPng(std::string_view file);
    /// Readies the decoder; to be called once before several threads decode.
    static void prepareDecoder();
    std::string toPng() const;

    int width() const { return _width; }
    int height() const { return _height; }
    PixelBox box() const { return {0, 0, _width, _height}; }
    bool empty() const { return _pixels.empty(); }

    Pixel* row(int y) { return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width; }
    const Pixel* row(int y) const {
        return _pixels.data() + static_cast<std::ptrdiff_t>(y) * _width;
    }
    /// Transparent outside.
    Pixel at(int x, int y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height ? row(y)[x] : Pixel{};
    }
    bool operator==(const Bitmap&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace daytrip
