/*
 * Builds a ZIP archive in memory from uncompressed files with one fixed date, so the clock and the
 * files' own times leave no trace in it. A single pass grows two strings side by side, the entries
 * and the directory that points back into them, and a closing record gives the directory's size
 * and position.
 */
#include "bake/Archive.h"

#include <zlib.h>

#include <cstdint>

namespace daytrip::bake {
namespace {

constexpr int kZipVersion = 10;
constexpr int kUtf8Names = 0x800;
constexpr int kStored = 0;
// A ZIP date packs years since 1980, month and day: 0 << 9 | 1 << 5 | 1 is 0x21.
constexpr int kFirstDayOf1980 = 0x21;

std::string littleEndian(std::uint64_t number, int length) {
    std::string bytes;
    for (int i = 0; i < length; ++i) {
        // Lowest byte first: 0x800 in two bytes becomes 00 08.
        bytes += static_cast<char>(number >> (8 * i));
    }
    return bytes;
}

std::string zeros(std::size_t length) {
    return std::string(length, '\0');
}

/// The fields that an entry's header and its line in the directory have in common.
std::string describe(const std::string& name, const std::string& bytes) {
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    // The size appears twice because a stored entry is as long packed as unpacked.
    return littleEndian(kZipVersion, 2) + littleEndian(kUtf8Names, 2) + littleEndian(kStored, 2) +
           zeros(2) + littleEndian(kFirstDayOf1980, 2) + littleEndian(checksum, 4) +
           littleEndian(bytes.size(), 4) + littleEndian(bytes.size(), 4) +
           littleEndian(name.size(), 2) + zeros(2);
}

}  // namespace

std::string zipFolders(const fs::path& art, const std::vector<std::string>& folders) {
    std::string entries;
    std::string directory;
    std::size_t count = 0;
    for (const std::string& folder : folders) {
        for (const fs::path& file : filesBelow(art / folder)) {
            const std::string name = (folder / file).generic_string();
            const std::string bytes = readFile(art / name);
            const std::string description = describe(name, bytes);
            // The offset is the length of the entries so far, so this must come before the entry
            // itself is appended.
            directory += "PK\1\2" + littleEndian(kZipVersion, 2) + description + zeros(10) +
                         littleEndian(entries.size(), 4) + name;
            entries += "PK\3\4" + description + name + bytes;
            ++count;
        }
    }
    return entries + directory + "PK\5\6" + zeros(4) + littleEndian(count, 2) +
           littleEndian(count, 2) + littleEndian(directory.size(), 4) +
           littleEndian(entries.size(), 4) + zeros(2);
}

}  // namespace daytrip::bake
