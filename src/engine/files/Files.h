#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace daytrip {

/// The game's files. A game path such as "effect/sfx26100001.mp3" is looked up in the root folder,
/// then in the search paths and archives in the order they were added; an absolute path is a file
/// on disk. A process has one Files at a time.
class Files {
public:
    using Notice = std::function<void(const std::string& path)>;

    /// The largest file that `read` takes from the user's folders. Through it the game reads there
    /// only the drawing board's picture, 1.2 MB at most, so a few times that is room enough; the
    /// save and the crash reports are read by their own code, within caps of their own.
    static constexpr std::size_t kLargestOutsideFile = 4 << 20;

    /// `root` is the folder that holds "res/".
    explicit Files(std::string root);
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    const std::string& root() const { return _root; }

    /// A folder below the root. One that is not there adds nothing.
    void addSearchPath(std::string_view folder);
    /// A ZIP archive below the root. Throws an Error when it is missing or damaged.
    void loadArchive(std::string_view path);

    /// Whether there is such a file or folder. Asking does not count as missing it.
    bool exists(std::string_view path) const;
    /// The whole file. One that cannot be read is logged once, with the reason when it is there,
    /// and added to `missing()`. A file given by an absolute path, one of the user's, is only read
    /// when it is a regular file of at most `kLargestOutsideFile` bytes.
    std::optional<std::string> read(std::string_view path);
    /// The names of the files and folders directly in a folder, sorted.
    std::vector<std::string> list(std::string_view folder) const;
    const std::set<std::string>& missing() const { return _missing; }
    /// Logs a line about a file that was read but is of no use, once in the run for each file.
    /// Until the file changes, `isUnusable` then tells its users to spare themselves the trouble.
    void reportUnusable(const std::string& path, std::string_view bytes, std::string_view line);
    bool isUnusable(const std::string& path, std::string_view bytes) const;

    /// Whether a missing file is also shown to the player, through the notice; on at first.
    void setPopupNotify(bool notify) { _popupNotify = notify; }
    bool popupNotify() const { return _popupNotify; }
    void setMissingNotice(Notice notice) { _notice = std::move(notice); }

    /// Makes the folders, and leaves either the old file or the whole new one whatever happens.
    static bool writeAtomically(const std::string& absolutePath, std::string_view bytes);
    static std::string executableFolder();

private:
    std::string onDisk(std::string_view path) const;
    /// `refusal` says why a file that is there was left unread.
    void reportMissing(const std::string& path, std::string_view refusal);

    std::string _root;
    std::set<std::string> _missing;
    /// The hash of the bytes by path.
    std::map<std::string, std::size_t> _unusable;
    bool _popupNotify = true;
    Notice _notice;
};

}  // namespace daytrip
