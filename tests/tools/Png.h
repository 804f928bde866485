#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace daytrip {

/// A PNG file's pixels as straight RGBA; none when the file cannot be read.
struct Png {
    explicit Png(const std::string& bytes) {
        if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
            image.format = PNG_FORMAT_RGBA;
            pixels.resize(std::size_t{image.width} * image.height);
            png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        }
    }
    std::array<std::uint8_t, 4> at(int x, int y) const { return pixels.at(y * image.width + x); }

    png_image image{.version = PNG_IMAGE_VERSION};
    std::vector<std::array<std::uint8_t, 4>> pixels;
};

}  // namespace daytrip
