#pragma once

#include "bake/Product.h"

namespace daytrip::bake {

/// The effects and music of a recipe book, and the list of the effects that loop. Throws when the
/// book is broken, naming `name` and the recipe.
std::vector<Product> readRecipes(const std::string& json, const std::string& name);

}  // namespace daytrip::bake
