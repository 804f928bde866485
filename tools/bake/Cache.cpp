/*
 * Hands out the bytes of products, keeping those of slow ones in files named by fingerprint. Each
 * request for a kept file renews its time, which trimming later takes as the moment of last use.
 */
#include "bake/Cache.h"

#include <glib.h>

#include <chrono>
#include <cstdlib>

namespace daytrip::bake {
namespace {
constexpr std::chrono::days kKeptFor{30};
constexpr std::string_view kSuffix = ".baked";
}  // namespace

Cache::Cache() {
    const char* chosen = std::getenv("DAYTRIP_BAKE_CACHE");
    _folder = chosen && *chosen ? chosen : fs::path(g_get_user_cache_dir()) / "daytrip-bake";
}

std::string Cache::bytesOf(const Product& product) const {
    if (!product.slow) {
        return product.make();
    }
    const fs::path kept = (_folder / product.fingerprint).concat(kSuffix);
    std::error_code absent;
    // This both looks for the file and marks it as used: it fails when there is none.
    fs::last_write_time(kept, fs::file_time_type::clock::now(), absent);
    if (!absent) {
        // A power cut can leave an empty file behind.
        if (std::string bytes = readFile(kept); !bytes.empty()) {
            return bytes;
        }
    }
    std::string bytes = product.make();
    try {
        writeFile(kept, bytes);
    } catch (const std::exception&) {
        // The next build makes it again.
    }
    return bytes;
}

void Cache::trim() const {
    const auto oldest = fs::file_time_type::clock::now() - kKeptFor;
    std::error_code failure;
    // Given an error code, a folder that does not exist yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(_folder, failure)) {
        const auto used = entry.last_write_time(failure);
        // Drafts from writeFile end in ".part", so the suffix test passes over them.
        if (!failure && used < oldest && entry.path().extension() == kSuffix) {
            fs::remove(entry, failure);
        }
    }
}

}  // namespace daytrip::bake
