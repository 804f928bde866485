#pragma once

#include "bake/Product.h"

namespace daytrip::bake {

/// Keeps slow products by fingerprint for all of the user's build folders: in $DAYTRIP_BAKE_CACHE,
/// else in "daytrip-bake" in the user's cache folder. A cache that cannot be used only costs time.
class Cache {
public:
    Cache();

    /// The product's bytes, kept or freshly made.
    std::string bytesOf(const Product& product) const;
    /// Forgets what has not been asked for in a month.
    void trim() const;

private:
    fs::path _folder;
};

}  // namespace daytrip::bake
