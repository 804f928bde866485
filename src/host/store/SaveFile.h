#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/store/Record.h"

struct sqlite3;

namespace daytrip {

/// The save folder's database; the format is in docs/saves.md.
class SaveFile {
public:
    static constexpr int kVersion = 1;
    static constexpr std::string_view kName = "save.db";
    /// The largest save that is read whole, on disk and with what its WAL adds; a larger one is set
    /// aside as a damaged one is. A save of eight hours of random play in every place held 0.2 MB,
    /// with a thousand records; this is room for some fifty thousand, more than the places could
    /// ever show. Reading a file of this size that is made to be as costly as it can takes 0.25 GB.
    static constexpr std::size_t kLargestFile = std::size_t{8} << 20;
    /// The longest text that is read, which makes a file that holds a longer one damaged. The
    /// longest of that save, a place's layout, was 11 KB.
    static constexpr int kLongestValue = 1 << 20;

    /// Stored values by area and key.
    using Values = std::map<std::pair<std::string, std::string>, Value>;

    struct Contents {
        std::vector<Record> records;
        Values values;
        /// Records that the game no longer reads. Only a damaged file's are read, to go into the
        /// new one.
        std::vector<Record> setAside;
        /// The ids of records that were set aside stay taken, as what they held may still name
        /// them.
        std::int64_t highestSetAsideId = 0;
    };

    /// Opens or makes the save, and keeps other copies of the game out of the folder. A damaged
    /// file is set aside, and what can be read of it goes into a new one. Throws an Error, in words
    /// for the player, when the folder cannot be used, is in use, or holds a save of a newer
    /// version.
    explicit SaveFile(const std::string& folder);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    /// What the file held when it was opened; answered once.
    Contents takeContents() { return std::move(_contents); }
    /// All or nothing: files what has changed, deletes the erased records, and moves the records
    /// `aside` to where the game no longer reads them. Answers why it failed, or an empty text.
    std::string write(const Contents& changed, const std::vector<std::int64_t>& erased,
                      const std::vector<std::int64_t>& aside);

private:
    void lockFolder();
    /// Answers what makes the file unfit to be read, for the log, or an empty text.
    std::string open();
    /// `fault` is what `open()` answered.
    void startAnew(std::string_view fault);
    /// Answers the file's new name.
    std::string setDamagedFileAside();
    void close();

    std::string _folder;
    std::string _path;
    int _lock = -1;
    sqlite3* _database = nullptr;
    /// Where records are set aside.
    std::string _setAsideTable;
    Contents _contents;
};

}  // namespace daytrip
