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
    enum class Reading { Sound, Damaged };

    void lockFolder();
    Reading open();
    void startAnew();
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
