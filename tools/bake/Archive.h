#pragma once

#include "bake/Product.h"

namespace daytrip::bake {

/// A ZIP archive of some folders of `art`, each under its own name. Equal files give equal bytes.
std::string zipFolders(const fs::path& art, const std::vector<std::string>& folders);

}  // namespace daytrip::bake
