/*
 * Supplies the file and fingerprint helpers that the archive and the cache build on, along with
 * products that simply hold their bytes.
 */
#include "bake/Product.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace daytrip::bake {

Product readyProduct(std::string path, std::string origin, std::string bytes) {
    // Has to be taken before the bytes move into the closure below.
    std::string fingerprint = fingerprintOf(bytes);
    return {std::move(path), std::move(origin), std::move(fingerprint),
            [bytes = std::move(bytes)] { return bytes; }};
}

std::string fingerprintOf(std::string_view bytes) {
    gchar* digest = g_compute_checksum_for_data(
        G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string text = digest;
    g_free(digest);
    return text;
}

std::string readFile(const fs::path& path) {
    // The size is fixed first, so a file that turns out shorter fails the read and throws, while
    // an empty one passes.
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return bytes;
}

// Several builds share the cache, so a file appears there whole or not at all.
void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The thread's number keeps concurrent writers off each other's drafts, and a draft beside its
    // target lets the rename replace it in one step on the same file system.
    const fs::path draft = fmt::format("{}.{}.part", path.string(), ::gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; hence the check
    // comes after it.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
                files.push_back(entry.path().lexically_relative(folder));
            }
        }
    }
    // Directory iteration has no set order; without sorting, equal folders could give different
    // archives.
    std::ranges::sort(files);
    return files;
}

}  // namespace daytrip::bake
