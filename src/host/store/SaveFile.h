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
    /// aside as a damaged one is. Random play keeps a save small, but what a machine gives stays:
    /// the liner's ice machine drops 8 to 10 cubes a tap, of some 125 bytes each, and can be tapped
    /// every 1.65 s, so a hundred hours of nothing but tapping it make some two million records, or
    /// 240 MB.
    static constexpr std::size_t kLargestFile = std::size_t{1} << 30;
    /// What reading a save whole may take, about, in bytes of memory; a save that would take more
    /// is set aside as a too large one is. A row is counted with its texts and with each element
    /// of its JSON, so that a file made of many small rows or of long lists is counted as what it
    /// costs. A cube is counted as about 1 KB, so this is room for twice the two million, as ten
    /// cubes a tap make more. The game holds at most about 2.3 times what is counted, as the store
    /// keeps copies: some 10 GB at this bound, whatever the file is made of.
    static constexpr std::size_t kMostRead = std::size_t{4} << 30;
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

    /// What a save may be, to be read whole. Of one that is set aside, what is read is at most a
    /// quarter of `mostRead` and half of `largestFile`, so that the new file is never too large in
    /// its turn.
    struct Limits {
        std::size_t largestFile = kLargestFile;
        std::size_t mostRead = kMostRead;
    };

    /// Opens or makes the save, and keeps other copies of the game out of the folder. A damaged
    /// file is set aside, and what can be read of it goes into a new one. Throws an Error, in words
    /// for the player, when the folder cannot be used, is in use, or holds a save of a newer
    /// version.
    explicit SaveFile(const std::string& folder);
    SaveFile(const std::string& folder, Limits limits);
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
    Limits _limits;
    int _lock = -1;
    sqlite3* _database = nullptr;
    /// Where records are set aside.
    std::string _setAsideTable;
    Contents _contents;
};

}  // namespace daytrip
