#pragma once

#include <string>

namespace daytrip::bake {

/// Renders an SVG document of the given size in pixels and answers the bytes of a PNG file.
std::string renderPng(const std::string& svg, int width, int height);

}  // namespace daytrip::bake
