/*
 * Holds pixels with premultiplied alpha and converts them from and to PNG, which stores plain
 * colours. fromPng() lets measurePng() judge the header before anything is decoded, then brings
 * the surface to RGBA byte order and multiplies each row by its alpha; toPng() goes the other way
 * and writes into a string through a small SDL stream. The box helpers treat an empty box as
 * nothing, wherever it lies.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/base/Error.h"

namespace daytrip {

namespace {
// The length is given because the text holds zero bytes, at which it would otherwise end.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t kSignature = 8;
/// A chunk's length and type before its data, its checksum after.
constexpr std::size_t kChunkHead = 8;
constexpr std::size_t kChunkTail = 4;
// 33,554,432 pixels, so a picture 16384 wide may be 2048 high.
constexpr int kMostPixels = 32 << 20;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The cast keeps a byte above 127 from being extended with its sign where char is signed. Bytes 0,
// 0, 1, 2 give 258.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const char byte : bytes) {
        number = number << 8 | static_cast<std::uint8_t>(byte);
    }
    return number;
}

// Steps in bytes, as SDL may pad a row beyond its pixels.
Pixel* rowOf(SDL_Surface& surface, int y) {
    return reinterpret_cast<Pixel*>(static_cast<char*>(surface.pixels) +
                                    static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

// Rounds to the nearest level: 200 at alpha 128 becomes 100.
Pixel premultiplied(Pixel plain) {
    if (plain.a == 255) {
        return plain;
    }
    const auto scaled = [&](unsigned channel) {
        return static_cast<std::uint8_t>((channel * plain.a + 127) / 255);
    };
    return {scaled(plain.r), scaled(plain.g), scaled(plain.b), plain.a};
}

std::size_t appendToString(SDL_RWops* stream, const void* data, std::size_t size,
                           std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not of bytes; anything less would count as a
    // failure.
    return count;
}
}  // namespace

Color Pixel::color() const {
    if (a == 0) {
        return kBlack;
    }
    // Undoes premultiplied() up to rounding: 100 at alpha 128 gives 199, where 200 went in. The
    // limit of 255 catches a channel that is larger than its alpha.
    const auto plain = [this](int channel) {
        return static_cast<std::uint8_t>(std::min(255, (channel * 255 + a / 2) / a));
    };
    return {plain(r), plain(g), plain(b)};
}

PixelBox PixelBox::united(const PixelBox& other) const {
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox PixelBox::within(const PixelBox& limit) const {
    const PixelBox shared{std::max(left, limit.left), std::max(top, limit.top),
                          std::min(right, limit.right), std::min(bottom, limit.bottom)};
    // Boxes that do not meet give the zero box, so that results can be compared with ==.
    return shared.empty() ? PixelBox{} : shared;
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::clamp(width, 0, kLongestSide)),
      _height(std::clamp(height, 0, kLongestSide)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

std::optional<PixelBox> Bitmap::measurePng(std::string_view file) {
    if (file.size() < kPngStart.size() + 8 || !file.starts_with(kPngStart)) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(file.substr(kPngStart.size(), 4));
    const std::uint32_t height = bigEndian(file.substr(kPngStart.size() + 4, 4));
    // The sides are tested first, which keeps the product within 32 bits: at most 16384 * 16384,
    // or 2^28.
    if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
        return std::nullopt;
    }
    return PixelBox{0, 0, static_cast<int>(width), static_cast<int>(height)};
}

bool Bitmap::isWholePng(std::string_view file) {
    if (!file.starts_with(kPngStart)) {
        return false;
    }
    for (std::size_t at = kSignature; file.size() - at >= kChunkHead + kChunkTail;) {
        const std::size_t length = bigEndian(file.substr(at, 4));
        // Subtracting from what is left, instead of adding to the position, keeps a huge stated
        // length from overflowing. The loop condition makes sure that the subtraction does not go
        // below zero.
        if (length > file.size() - at - kChunkHead - kChunkTail) {
            return false;
        }
        // The checksum covers the type and the data, but not the length.
        const std::string_view typeAndData = file.substr(at + 4, 4 + length);
        const std::uint32_t sum =
            crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), 4 + length);
        if (sum != bigEndian(file.substr(at + kChunkHead + length, kChunkTail))) {
            return false;
        }
        if (typeAndData.starts_with("IEND")) {
            return true;
        }
        at += kChunkHead + length + kChunkTail;
    }
    return false;
}

void Bitmap::prepareDecoder() {
    IMG_Init(IMG_INIT_PNG);
}

std::optional<Bitmap> Bitmap::fromPng(std::string_view file) {
    // The decoder counts the bytes in an int.
    if (!measurePng(file) || file.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    // The stream reads straight from the caller's bytes, so it is closed before they can go away.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Surface surface(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset() frees the old surface. If it fails, the pointer is
        // null and the test below catches it.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        return std::nullopt;
    }
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const Pixel* source = rowOf(*surface, y);
        std::transform(source, source + surface->w, bitmap.row(y), premultiplied);
    }
    return bitmap;
}

std::string Bitmap::toPng() const {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) {
        throw Error(std::string("cannot make a PNG: ") + SDL_GetError());
    }
    for (int y = 0; y < _height; ++y) {
        std::transform(row(y), row(y) + _width, rowOf(*surface, y), [](Pixel pixel) {
            const Color color = pixel.color();
            return Pixel{color.r, color.g, color.b, pixel.a};
        });
    }
    std::string file;
    SDL_RWops stream{};
    stream.write = appendToString;
    stream.hidden.unknown.data1 = &file;
    // The 0 leaves the stream open, as it lives on the stack and has no close function.
    if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw Error(std::string("cannot make a PNG: ") + SDL_GetError());
    }
    return file;
}

}  // namespace daytrip
