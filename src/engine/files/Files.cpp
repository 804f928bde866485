/*
 * Reads, lists and writes files: a path that starts with a slash goes straight to the disk, any
 * other through the folders and archives mounted in PhysicsFS. The constructor starts that library
 * and the destructor ends it, so mounted files can be reached only in between. An archive is
 * mounted twice, first apart from the rest to check its contents, then for use. Reads that fail
 * give nothing and are reported once a path, with state kept in the object.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <boost/crc.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/base/Error.h"

namespace daytrip {
namespace {
namespace fs = std::filesystem;

/// Where an archive is mounted while it is checked, apart from all other files.
constexpr const char* kCheckFolder = ".archive-check";
// Opens the record that ends a ZIP. Without a comment that record is 22 bytes long, which is the
// whole of an archive without entries.
constexpr std::string_view kEndRecord = "PK\5\6";
constexpr std::size_t kEndRecordSize = 22;

bool isAbsolute(std::string_view path) {
    return path.starts_with('/');
}

std::string lastFailure() {
    return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
}

std::optional<std::string> readFromDisk(const std::string& path) {
    std::error_code failure;
    const auto size = fs::file_size(path, failure);
    if (failure) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

// Takes the reason from `errno`, so call it before anything else can change that.
std::string unreadable() {
    return fmt::format("unreadable ({})", std::strerror(errno));
}

/// Why a file of this type and size is left unread, or an empty text.
std::string refusalOf(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        return "not a regular file";
    }
    if (static_cast<std::uintmax_t>(status.st_size) > Files::kLargestOutsideFile) {
        return fmt::format("larger than {} bytes", Files::kLargestOutsideFile);
    }
    return {};
}

std::optional<std::string> readOpen(int file, std::string& refusal) {
    struct stat status {};
    // Asks about the open file itself, whatever the path leads to by now.
    if (::fstat(file, &status) != 0) {
        refusal = unreadable();
        return std::nullopt;
    }
    if (refusal = refusalOf(status); !refusal.empty()) {
        return std::nullopt;
    }
    // It is read as it was when it was opened: whatever has been added since is left out.
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t read = ::read(file, bytes.data() + filled, bytes.size() - filled);
        // Zero bytes before the expected size means that the file has shrunk.
        if (read == 0) {
            refusal = "cut short while it was read";
            return std::nullopt;
        }
        if (read < 0 && errno != EINTR) {
            refusal = unreadable();
            return std::nullopt;
        }
        // An interrupted read gives -1, which counts as no bytes, and the loop tries again.
        filled += static_cast<std::size_t>(std::max<ssize_t>(read, 0));
    }
    return bytes;
}

// ENOTDIR arises when a part of the path that should be a folder is a file, so nothing can be
// there either.
bool isMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

/// A file of the user's, which may be anything at all; `refusal` says why one that is there is
/// left unread.
std::optional<std::string> readOutside(const std::string& path, std::string& refusal) {
    // Looked at before it is opened, as opening a device can itself do something, and again once
    // it is open, as something else may stand there by then.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // An empty refusal makes `reportMissing` call the file missing, not left unread.
        refusal = isMissing(errno) ? "" : unreadable();
        return std::nullopt;
    }
    if (refusal = refusalOf(status); !refusal.empty()) {
        return std::nullopt;
    }
    // Without waiting, as a pipe in a file's place would hold the game until something wrote to it.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) {
        refusal = isMissing(errno) ? "" : unreadable();
        return std::nullopt;
    }
    std::optional<std::string> bytes = readOpen(file, refusal);
    ::close(file);
    return bytes;
}

std::optional<std::string> readMounted(const std::string& path) {
    PHYSFS_Stat status;
    if (!PHYSFS_stat(path.c_str(), &status) || status.filetype == PHYSFS_FILETYPE_DIRECTORY) {
        return std::nullopt;
    }
    // The pointer calls its deleter only if the file was opened, so a failed open needs no
    // closing.
    const std::unique_ptr<PHYSFS_File, int (*)(PHYSFS_File*)> file(PHYSFS_openRead(path.c_str()),
                                                                   PHYSFS_close);
    const PHYSFS_sint64 size = file ? PHYSFS_fileLength(file.get()) : -1;
    if (size < 0) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != size) {
        return std::nullopt;
    }
    return bytes;
}

// Bytes past the end count as zero, so a cut-off directory is never read out of range. The bytes
// 0x34 0x12 give 0x1234.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < length && at + i < bytes.size(); ++i) {
        // By way of unsigned char, as a byte above 127 could otherwise turn negative and fill the
        // higher bits.
        number |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return number;
}

/// PhysicsFS does not look at checksums, so this walks the ZIP's own directory for them.
std::optional<std::string> firstDamagedEntry(std::string_view zip) {
    constexpr std::size_t kEntrySize = 46;
    // Searched from the back, since the record stands at the end, with at most a comment after it.
    const std::size_t end = zip.rfind(kEndRecord);
    if (end == std::string_view::npos) {
        return "its directory";
    }
    // The end record holds the directory's offset at 16 and the number of entries at 10.
    std::size_t at = littleEndian(zip, end + 16, 4);
    for (std::uint32_t left = littleEndian(zip, end + 10, 2); left > 0; --left) {
        if (at + kEntrySize > zip.size()) {
            return "its directory";
        }
        const std::string name(zip.substr(at + kEntrySize, littleEndian(zip, at + 28, 2)));
        // A name that ends in a slash is a folder and has no contents to check.
        if (!name.ends_with('/')) {
            // Needs the archive to be mounted at the check folder. PhysicsFS unpacks the entry
            // here, and the checksum is that of the unpacked bytes.
            const auto bytes = readMounted(fmt::format("{}/{}", kCheckFolder, name));
            if (!bytes) {
                return name;
            }
            boost::crc_32_type sum;
            sum.process_bytes(bytes->data(), bytes->size());
            if (sum.checksum() != littleEndian(zip, at + 16, 4)) {
                return name;
            }
        }
        // An entry is its fixed part, name, extra field and comment: with a 9-byte name and
        // neither of the others, the next one starts 55 bytes on.
        at += kEntrySize + name.size() + littleEndian(zip, at + 30, 2) +
              littleEndian(zip, at + 32, 2);
    }
    return std::nullopt;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

}  // namespace

Files::Files(std::string root) : _root(std::move(root)) {
    if (!PHYSFS_init(nullptr)) {
        throw Error("The game's files cannot be opened: " + lastFailure());
    }
    // PhysicsFS passes over symbolic links unless told otherwise.
    PHYSFS_permitSymbolicLinks(1);
    // The root is mounted first and all else is appended, so its files win over others of the same
    // name.
    addSearchPath("");
}

Files::~Files() {
    PHYSFS_deinit();
}

std::string Files::onDisk(std::string_view path) const {
    // An absolute `path` replaces the root here instead of being joined to it.
    return (fs::path(_root) / path).string();
}

void Files::addSearchPath(std::string_view folder) {
    PHYSFS_mount(onDisk(folder).c_str(), nullptr, 1);
}

void Files::loadArchive(std::string_view path) {
    const std::string file = onDisk(path);
    const auto zip = readFromDisk(file);
    if (!zip) {
        throw Error(fmt::format("The archive {} is missing", file));
    }
    // PhysicsFS takes an archive without entries for a damaged one.
    const bool empty = zip->size() == kEndRecordSize && zip->starts_with(kEndRecord);
    // An archive that is already mounted must not reach the check: PhysicsFS would ignore the
    // second mount, the check folder would stay empty, and the unmount below would take away the
    // one in use.
    if (empty || PHYSFS_getMountPoint(file.c_str())) {
        return;
    }
    if (!PHYSFS_mount(file.c_str(), kCheckFolder, 1)) {
        throw Error(fmt::format("The archive {} is damaged: {}", file, lastFailure()));
    }
    const auto damaged = firstDamagedEntry(*zip);
    // Comes before the result is looked at, so a damaged archive does not stay mounted, and before
    // the final mount, which would do nothing while this one stands.
    PHYSFS_unmount(file.c_str());
    if (damaged) {
        throw Error(fmt::format("The archive {} is damaged: {} cannot be read", file, *damaged));
    }
    if (!PHYSFS_mount(file.c_str(), nullptr, 1)) {
        throw Error(fmt::format("The archive {} cannot be loaded: {}", file, lastFailure()));
    }
}

bool Files::exists(std::string_view path) const {
    if (isAbsolute(path)) {
        std::error_code failure;
        return fs::exists(path, failure);
    }
    // PhysicsFS takes an empty path for its root folder, which exists.
    return !path.empty() && PHYSFS_exists(std::string(path).c_str());
}

std::optional<std::string> Files::read(std::string_view path) {
    const std::string name(path);
    std::string refusal;
    auto bytes = isAbsolute(name) ? readOutside(name, refusal) : readMounted(name);
    if (!bytes) {
        reportMissing(name, refusal);
    }
    return bytes;
}

void Files::reportMissing(const std::string& path, std::string_view refusal) {
    // Only the first failure for a path goes further; later ones are silent.
    if (!_missing.insert(path).second) {
        return;
    }
    logLine(refusal.empty() ? "Missing file: " + path
                            : fmt::format("File left unread, {}: {}", refusal, path));
    if (_popupNotify && _notice) {
        _notice(path);
    }
}

void Files::reportUnusable(const std::string& path, std::string_view bytes, std::string_view line) {
    const bool told = _unusable.contains(path);
    // The hash is renewed even when no line is logged, so `isUnusable` compares with the latest
    // bytes reported, and a file whose contents have changed counts as usable again.
    _unusable[path] = std::hash<std::string_view>{}(bytes);
    if (!told) {
        logLine(line);
    }
}

bool Files::isUnusable(const std::string& path, std::string_view bytes) const {
    const auto found = _unusable.find(path);
    return found != _unusable.end() && found->second == std::hash<std::string_view>{}(bytes);
}

std::vector<std::string> Files::list(std::string_view folder) const {
    std::vector<std::string> names;
    if (isAbsolute(folder)) {
        std::error_code failure;
        // With the error code, a folder that cannot be opened gives an empty list instead of
        // throwing.
        for (const auto& entry : fs::directory_iterator(folder, failure)) {
            names.push_back(entry.path().filename().string());
        }
    } else if (char** found = PHYSFS_enumerateFiles(std::string(folder).c_str())) {
        // The list ends with a null pointer and belongs to PhysicsFS, which has to free it.
        for (char** name = found; *name; ++name) {
            names.emplace_back(*name);
        }
        PHYSFS_freeList(found);
    }
    // A folder is walked in no particular order, so sorting keeps the result steady.
    std::ranges::sort(names);
    return names;
}

bool Files::writeAtomically(const std::string& absolutePath, std::string_view bytes) {
    std::error_code failure;
    fs::create_directories(fs::path(absolutePath).parent_path(), failure);
    // The draft lies beside its target because a rename cannot cross file systems. The process id
    // keeps two running games from sharing one.
    const std::string draft = fmt::format("{}.{}.part", absolutePath, ::getpid());
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) {
        return false;
    }
    // Flushed before the rename, or a crash could leave the final name on contents that never
    // reached the disk.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // Closed on its own line so that it happens even after a failed write.
    const bool closed = ::close(file) == 0;
    if (written && closed && ::rename(draft.c_str(), absolutePath.c_str()) == 0) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

std::string Files::executableFolder() {
    std::error_code failure;
    const fs::path program = fs::read_symlink("/proc/self/exe", failure);
    return failure ? "." : program.parent_path().string();
}

}  // namespace daytrip
