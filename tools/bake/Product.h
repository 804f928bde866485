#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace daytrip::bake {

namespace fs = std::filesystem;

/// One file of the output folder, and how to make it.
struct Product {
    std::string path;         ///< Below the output folder.
    std::string origin;       ///< The place to name in messages: "art/pictures/sea.svg:12".
    std::string fingerprint;  ///< Of everything that its bytes depend on.
    std::function<std::string()> make;
    bool slow = false;  ///< Worth keeping in the cache.
};

/// A product whose bytes are known already.
Product readyProduct(std::string path, std::string origin, std::string bytes);

std::string fingerprintOf(std::string_view bytes);

/// These throw when they fail.
std::string readFile(const fs::path& path);
void writeFile(const fs::path& path, std::string_view bytes);

/// The files at any depth below a folder, relative to it and sorted; hidden ones are left out.
std::vector<fs::path> filesBelow(const fs::path& folder);

}  // namespace daytrip::bake
