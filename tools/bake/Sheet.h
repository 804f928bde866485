#pragma once

#include "bake/Product.h"

namespace daytrip::bake {

/// Must run once before sheets are read on several threads.
void prepareSheetReading();

/// The pictures of an SVG sheet. Throws when the sheet is broken, naming `name` and the line.
std::vector<Product> readSheet(const std::string& svg, const std::string& name);

}  // namespace daytrip::bake
