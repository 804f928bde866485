/*
 * Makes a uniquely named folder below the system's temporary directory, ties its life to one
 * object and resolves names inside it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace daytrip {

/// An empty folder that goes, with all in it, when this object does.
class ScratchFolder {
public:
    ScratchFolder() : _path((std::filesystem::temp_directory_path() / "daytrip-XXXXXX").string()) {
        // mkdtemp replaces the X's in place, so _path holds the real name only after this call.
        if (!mkdtemp(_path.data())) {
            throw std::runtime_error("Cannot make " + _path);
        }
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

    bool has(std::string_view name) const { return std::filesystem::exists(*this / name); }

    void write(std::string_view name, std::string_view bytes) const {
        // A name may hold folders, as in "a/b.txt"; the stream would not create "a" itself.
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << bytes;
    }

    std::string read(std::string_view name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(*this / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::string _path;
};

}  // namespace daytrip
