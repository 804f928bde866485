/*
 * Turns SVG text into PNG bytes without touching the disk: librsvg draws through Cairo into a
 * pixel buffer, the buffer is converted to the straight RGBA that libpng expects, and libpng
 * encodes it. An error that librsvg or libpng reports ends up as a std::runtime_error.
 */
#include "bake/Picture.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace daytrip::bake {
namespace {

// The integral_constant converts to the function it holds, so unique_ptr can call it as a deleter
// without storing a pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

[[noreturn]] void raise(GError* error) {
    // Owned first, so that unwinding frees the error after the exception has copied its message; a
    // null error is not freed.
    const Owned<GError, &g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "the picture cannot be drawn");
}

/// Cairo's pixels: 0xAARRGGBB with the colours multiplied by alpha.
std::vector<std::uint32_t> draw(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle, &g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) {
        raise(error);
    }
    // The zeros make the canvas start out transparent. Cairo draws directly into this memory, so
    // it has to outlive the surface.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const Owned<cairo_surface_t, &cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, 4 * width));
    const Owned<cairo_t, &cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error)) {
        raise(error);
    }
    // Completes any pending drawing and detaches the surface from the pixels before they are
    // handed over.
    cairo_surface_finish(surface.get());
    return pixels;
}

std::vector<std::uint8_t> straightRgba(const std::vector<std::uint32_t>& pixels) {
    std::vector<std::uint8_t> bytes(4 * pixels.size());
    std::uint8_t* out = bytes.data();
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Undoes the multiplication, rounding to nearest: colour 64 at alpha 128 gives (64 *
            // 255 + 64) / 128 = 128. Alpha 0 would divide by zero and 255 changes nothing, so both
            // skip it.
            const std::uint32_t colour = (pixel >> shift) & 255;
            *out++ = alpha == 0 || alpha == 255 ? colour : (colour * 255 + alpha / 2) / alpha;
        }
        *out++ = alpha;
    }
    return bytes;
}

}  // namespace

std::string renderPng(const std::string& svg, int width, int height) {
    const std::vector<std::uint8_t> rgba = straightRgba(draw(svg, width, height));
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound at first; the write sets it to the length really used, and the resize below
    // cuts off the rest.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

}  // namespace daytrip::bake
