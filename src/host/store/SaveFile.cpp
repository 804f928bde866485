#include "host/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>

#include "engine/base/Error.h"

namespace daytrip {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema = R"(
    BEGIN;
    CREATE TABLE records (id INTEGER PRIMARY KEY, scene INTEGER, floor INTEGER, node TEXT,
                          origin TEXT, holder TEXT, sequence INTEGER, params TEXT);
    CREATE TABLE settings (area TEXT, key TEXT, value TEXT, PRIMARY KEY (area, key)) WITHOUT ROWID;
    PRAGMA user_version = 1;
    COMMIT;)";

constexpr std::string_view kColumns = "id, scene, floor, node, origin, holder, sequence, params";

// Made only when first needed, so that the files of earlier games, and those games, are as they
// were.
constexpr std::string_view kSetAsideSchema =
    "CREATE TABLE IF NOT EXISTS {} (id INTEGER, scene INTEGER, floor INTEGER, node TEXT, origin "
    "TEXT, holder TEXT, sequence INTEGER, params TEXT)";
constexpr std::string_view kSetAsideName = "set_aside";

constexpr int kMostSalvageTries = 2000;
constexpr std::int64_t kWidestIdGap = 1'000'000;
// What a row read takes of memory is counted, about, as a row, its texts and an entry for each
// element of its JSON, so that a file of many small or empty rows, or of long lists, costs no more
// than it is counted as.
/// What a row is counted as beyond its texts and entries.
constexpr std::size_t kRowBytes = 320;
/// What an element of a list or of a table is counted as.
constexpr std::size_t kEntryBytes = 128;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// The disk or the system is at fault, not the file's contents. A value longer than the limit
    /// counts as the file's fault.
    bool isOutside() const {
        return code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_FULL ||
               code == SQLITE_PERM || code == SQLITE_READONLY || code == SQLITE_BUSY ||
               code == SQLITE_NOMEM;
    }

    int code;
};

void execute(sqlite3* database, const std::string& sql) {
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(database);
    }
}

class Statement {
public:
    Statement(sqlite3* database, const std::string& sql) : _database(database) {
        if (sqlite3_prepare_v2(database, sql.c_str(), -1, &_statement, nullptr) != SQLITE_OK) {
            throw DatabaseError(database);
        }
    }
    ~Statement() { sqlite3_finalize(_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// True while there is a row.
    bool next() {
        const int result = sqlite3_step(_statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            throw DatabaseError(_database);
        }
        return result == SQLITE_ROW;
    }

    /// Binds the arguments, for `next()` to run the statement anew.
    template <class... Arguments>
    Statement& with(const Arguments&... arguments) {
        sqlite3_reset(_statement);
        int place = 0;
        (bind(++place, arguments), ...);
        return *this;
    }

    template <class... Arguments>
    void run(const Arguments&... arguments) {
        with(arguments...).next();
        sqlite3_reset(_statement);
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(_statement, column); }
    std::string text(int column) const {
        const unsigned char* text = sqlite3_column_text(_statement, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    /// The length of a text, after `text()`.
    std::size_t bytes(int column) const {
        return static_cast<std::size_t>(sqlite3_column_bytes(_statement, column));
    }

private:
    void bind(int place, std::int64_t number) { sqlite3_bind_int64(_statement, place, number); }
    void bind(int place, const std::string& text) {
        sqlite3_bind_text(_statement, place, text.c_str(), -1, SQLITE_TRANSIENT);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

std::int64_t askNumber(sqlite3* database, const std::string& sql) {
    Statement statement(database, sql);
    return statement.next() ? statement.integer(0) : 0;
}

bool passesCheck(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    return check.next() && check.text(0) == "ok";
}

/// Null for a text that is not JSON, as for none.
Value jsonOf(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    try {
        return Value::parse(text);
    } catch (const Error&) {
        return {};
    }
}

/// What a row of these texts is counted as, of which `json` is JSON: its elements are counted in
/// the text, so that nothing need be parsed to know it.
std::size_t weightOf(std::size_t textBytes, std::string_view json) {
    std::size_t entries = 0;
    forEachJsonMark(json, [&entries](char mark) {
        entries += mark == '[' || mark == '{' || mark == ',';
        return true;
    });
    return kRowBytes + textBytes + json.size() + entries * kEntryBytes;
}

/// Takes a row out of the room that is left, where it fits; once one does not, the room is used up.
bool spend(std::size_t& room, std::size_t bytes) {
    if (bytes > room) {
        room = 0;
        return false;
    }
    room -= bytes;
    return true;
}

/// Reads the rows after `afterRow` in their order until the room is used up, and notes the last one
/// read. Where `kept` is given, the others are passed over. In `records` the row is the id.
void readRecords(sqlite3* database, const std::string& table, std::int64_t afterRow,
                 std::vector<Record>& into, std::int64_t& lastRow, std::size_t& room,
                 const std::vector<std::int64_t>* kept = nullptr) {
    Statement records(database, fmt::format("SELECT {}, rowid FROM {} WHERE rowid > {}", kColumns,
                                            table, afterRow));
    while (room > 0 && records.next()) {
        lastRow = records.integer(8);
        if (kept && !std::ranges::binary_search(*kept, lastRow)) {
            continue;
        }
        const std::string params = records.text(7);
        if (!spend(room,
                   weightOf(records.bytes(3) + records.bytes(4) + records.bytes(5), params))) {
            break;
        }
        into.push_back({
            .id = records.integer(0),
            .node = records.text(3),
            .params = jsonOf(params),
            .location = {Value(records.integer(1)).integer(), Value(records.integer(2)).integer(1)},
            .origin = records.text(4),
            .holder = records.text(5),
            .order = records.integer(6),
        });
    }
}

/// Reads on from the row `done`, counting the rows in it, until the room is used up. Rows are
/// counted rather than looked up by key, as a look-up would read a whole over-long row.
void readValues(sqlite3* database, SaveFile::Values& into, std::int64_t& done, std::size_t& room) {
    Statement settings(database, "SELECT area, key, value FROM settings LIMIT -1 OFFSET ?");
    settings.with(done);
    while (room > 0 && settings.next()) {
        const std::string value = settings.text(2);
        if (!spend(room, weightOf(settings.bytes(0) + settings.bytes(1), value))) {
            break;
        }
        into[{settings.text(0), settings.text(1)}] = jsonOf(value);
        ++done;
    }
}

bool succeeds(const auto& reading) {
    try {
        reading();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

/// What the file holds by a name: nothing, a table of the set-aside's shape, or something else.
enum class Holding { Nothing, SetAside, Other };

Holding holdingOf(sqlite3* database, const std::string& name) {
    Statement kind(database, fmt::format("SELECT type FROM sqlite_schema WHERE name = '{}' COLLATE "
                                         "NOCASE",
                                         name));
    if (!kind.next()) {
        return Holding::Nothing;
    }
    Statement columns(database, fmt::format("SELECT group_concat(name, ', ') FROM (SELECT name "
                                            "FROM pragma_table_info('{}') ORDER BY cid)",
                                            name));
    return kind.text(0) == "table" && columns.next() && columns.text(0) == kColumns
               ? Holding::SetAside
               : Holding::Other;
}

/// The table of the records set aside, and whether the file has it yet. Something else of its name,
/// which only a hand could have made, is left as it is, and a name with a number is taken instead.
std::pair<std::string, bool> findSetAside(sqlite3* database) {
    for (int number = 1;; ++number) {
        std::string name =
            number == 1 ? std::string(kSetAsideName) : fmt::format("{}_{}", kSetAsideName, number);
        if (const Holding holding = holdingOf(database, name); holding != Holding::Other) {
            return {std::move(name), holding == Holding::SetAside};
        }
    }
}

/// Reads a damaged table on from `reading(afterRow, lastRow)` where it breaks off, one row further
/// on. Answers whether nothing was passed over.
bool readOnPastDamage(const auto& reading) {
    std::int64_t afterRow = 0;
    std::int64_t lastRow = 0;
    int tries = 0;
    for (; tries < kMostSalvageTries && !succeeds([&] { reading(afterRow, lastRow); }); ++tries) {
        afterRow = std::clamp(lastRow, afterRow, afterRow + kWidestIdGap) + 1;
    }
    return tries == 0;
}

/// What can still be read of a damaged table of records, out of the room that is left. Answers
/// whether every row could be read.
bool salvageRecords(sqlite3* database, const std::string& table, std::vector<Record>& into,
                    std::size_t& room, const std::vector<std::int64_t>* kept = nullptr) {
    return readOnPastDamage([&](std::int64_t afterRow, std::int64_t& lastRow) {
        readRecords(database, table, afterRow, into, lastRow, room, kept);
    });
}

/// What a record would take of the room, and what decides whether it is kept where not all can be.
struct Weight {
    std::int64_t row = 0;
    std::pair<std::int64_t, std::int64_t> place;
    /// Born of a layout or of the cast: without its record, such a thing would be lost.
    bool hasOrigin = false;
    std::int64_t sequence = 0;
    std::size_t bytes = 0;
};

/// Weighs the records after `afterRow`, keeping the newest `most` rows of each kind.
void weighRecords(sqlite3* database, std::int64_t afterRow, std::int64_t& lastRow, std::size_t most,
                  std::deque<Weight>& born, std::deque<Weight>& made) {
    Statement records(database,
                      fmt::format("SELECT rowid, scene, floor, sequence, origin, node, holder, "
                                  "params FROM records WHERE rowid > {}",
                                  afterRow));
    while (records.next()) {
        lastRow = records.integer(0);
        const bool hasOrigin = records.bytes(4) > 0;
        std::deque<Weight>& into = hasOrigin ? born : made;
        into.push_back({
            .row = lastRow,
            .place = {records.integer(1), records.integer(2)},
            .hasOrigin = hasOrigin,
            .sequence = records.integer(3),
            .bytes =
                weightOf(records.bytes(4) + records.bytes(5) + records.bytes(6), records.text(7)),
        });
        if (into.size() > most) {
            into.pop_front();
        }
    }
}

/// Of records that do not all fit the room, the rows to read, in their order. Each place is given
/// an equal share of the room, and what a place leaves of its share goes to the others, so that
/// only the fullest lose anything. Of a place, what was born of its layout or is of the cast comes
/// first, as it would be lost, and then what was made in play, newest first: the oldest cubes of a
/// full tray are what goes.
std::vector<std::int64_t> rowsToKeep(const std::vector<Weight>& weights, std::size_t room) {
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<const Weight*>> places;
    for (const Weight& weight : weights) {
        places[weight.place].push_back(&weight);
    }
    std::vector<std::pair<std::size_t, std::vector<const Weight*>*>> bySize;
    for (auto& [place, held] : places) {
        std::size_t bytes = 0;
        for (const Weight* weight : held) {
            bytes += weight->bytes;
        }
        bySize.emplace_back(bytes, &held);
    }
    std::ranges::sort(bySize, {}, [](const auto& entry) { return entry.first; });
    std::vector<std::int64_t> kept;
    for (std::size_t index = 0; index < bySize.size(); ++index) {
        auto& [bytes, held] = bySize[index];
        const std::size_t share = std::min(bytes, room / (bySize.size() - index));
        room -= share;
        std::ranges::sort(*held, std::greater{}, [](const Weight* weight) {
            return std::tuple(weight->hasOrigin, weight->sequence, weight->row);
        });
        std::size_t left = share;
        for (const Weight* weight : *held) {
            if (weight->bytes <= left) {
                left -= weight->bytes;
                kept.push_back(weight->row);
            }
        }
    }
    std::ranges::sort(kept);
    return kept;
}

/// The records of a damaged or too large file, out of the room that is left. Where they do not all
/// fit, the newest of each place are kept (see `rowsToKeep`). Answers whether every row could be
/// read.
bool salvageRecords(sqlite3* database, std::vector<Record>& into, std::size_t& room) {
    // No more rows than this of each kind are weighed, the newest, as no more could be kept.
    const std::size_t most = room / kRowBytes;
    std::deque<Weight> born;
    std::deque<Weight> made;
    const bool whole = readOnPastDamage([&](std::int64_t afterRow, std::int64_t& lastRow) {
        weighRecords(database, afterRow, lastRow, most, born, made);
    });
    std::vector<Weight> weights(born.begin(), born.end());
    weights.insert(weights.end(), made.begin(), made.end());
    std::size_t bytes = 0;
    for (const Weight& weight : weights) {
        bytes += weight.bytes;
    }
    if (bytes <= room && made.size() < most && born.size() < most) {
        return salvageRecords(database, "records", into, room) && whole;
    }
    const std::vector<std::int64_t> kept = rowsToKeep(weights, room);
    return salvageRecords(database, "records", into, room, &kept) && whole;
}

/// What can still be read of a damaged or too large file, out of `room`.
SaveFile::Contents salvage(sqlite3* database, std::size_t room) {
    SaveFile::Contents contents;
    // Where the reading breaks off, it is taken up again one row of values further on. The values
    // come first: they are few and small, and each stands for much.
    std::int64_t values = 0;
    for (int tries = 0; tries < kMostSalvageTries &&
                        !succeeds([&] { readValues(database, contents.values, values, room); });
         ++tries) {
        ++values;
    }
    const bool whole = salvageRecords(database, contents.records, room);
    std::pair<std::string, bool> setAside;
    if (succeeds([&] { setAside = findSetAside(database); }) && setAside.second) {
        // The highest id is asked apart, as the room may run out before every row is read.
        succeeds([&] {
            contents.highestSetAsideId =
                askNumber(database, fmt::format("SELECT max(id) FROM {}", setAside.first));
        });
        salvageRecords(database, setAside.first, contents.setAside, room);
    }
    for (const Record& record : contents.setAside) {
        contents.highestSetAsideId = std::max(contents.highestSetAsideId, record.id);
    }
    // Where records could not be read, which of a place's loose items they were is not known:
    // without the host's marks, the places make anew those that have no record, the binned ones
    // too. Where all could be read, a thing without a record was binned, and stays so.
    if (!whole) {
        std::erase_if(contents.values,
                      [](const auto& entry) { return entry.first.first == "host"; });
    }
    return contents;
}

/// The size of a file, 0 for none.
std::uintmax_t sizeOf(const std::string& path) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    return missing ? 0 : size;
}

}  // namespace

SaveFile::SaveFile(const std::string& folder) : SaveFile(folder, Limits{}) {}

SaveFile::SaveFile(const std::string& folder, Limits limits)
    : _folder(folder), _path(fs::path(folder) / kName), _limits(limits) {
    try {
        lockFolder();
        if (const std::string fault = open(); !fault.empty()) {
            startAnew(fault);
        }
    } catch (...) {
        close();
        ::close(_lock);
        throw;
    }
}

SaveFile::~SaveFile() {
    close();
    ::close(_lock);
}

void SaveFile::close() {
    sqlite3_close(std::exchange(_database, nullptr));
}

void SaveFile::lockFolder() {
    // An empty name would put the save wherever the game happens to be started.
    if (_folder.empty()) {
        throw Error("cannot use the save folder: its name is empty");
    }
    std::error_code ignored;
    fs::create_directories(_folder, ignored);
    _lock = ::open((fs::path(_folder) / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_lock < 0) {
        throw Error(
            fmt::format("cannot use the save folder {}: {}", _folder, std::strerror(errno)));
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        throw Error(fmt::format("the game is already running with the save folder {}", _folder));
    }
}

std::string SaveFile::open() {
    try {
        const std::uintmax_t onDisk = sizeOf(_path);
        if (sqlite3_open(_path.c_str(), &_database) != SQLITE_OK) {
            throw DatabaseError(_database);
        }
        // What a damaged or a foreign file can make the game allocate while it is read.
        sqlite3_limit(_database, SQLITE_LIMIT_LENGTH, kLongestValue);
        // Until the file is known to be ours and sound, closing it must not write to it.
        sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const std::int64_t version = askNumber(_database, "PRAGMA user_version");
        if (version > kVersion) {
            throw Error(fmt::format(
                "{} was saved by a newer version of the game; it is left as it is", _path));
        }
        // On disk, and as SQLite sees it, with what the WAL adds.
        const std::uintmax_t size =
            std::max<std::uintmax_t>(onDisk, askNumber(_database, "PRAGMA page_count") *
                                                 askNumber(_database, "PRAGMA page_size"));
        if (size > _limits.largestFile) {
            return fmt::format("is larger than {} MiB", _limits.largestFile >> 20);
        }
        if (version == 0 && askNumber(_database, "SELECT count(*) FROM sqlite_schema") == 0) {
            execute(_database, "PRAGMA journal_mode = WAL");
            execute(_database, kSchema);
        } else if (version != kVersion || !passesCheck(_database)) {
            return "was damaged";
        }
        std::size_t room = _limits.mostRead;
        std::int64_t lastRow = 0;
        std::int64_t values = 0;
        readRecords(_database, "records", 0, _contents.records, lastRow, room);
        readValues(_database, _contents.values, values, room);
        if (room == 0) {
            return "is too large to be read whole";
        }
        bool hasSetAside = false;
        std::tie(_setAsideTable, hasSetAside) = findSetAside(_database);
        if (hasSetAside) {
            _contents.highestSetAsideId =
                askNumber(_database, fmt::format("SELECT max(id) FROM {}", _setAsideTable));
        }
        execute(_database, "PRAGMA synchronous = NORMAL");
        sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return {};
    } catch (const DatabaseError& error) {
        if (error.isOutside()) {
            throw Error(fmt::format("cannot use the save {}: {}", _path, error.what()));
        }
        return error.code == SQLITE_TOOBIG
                   ? fmt::format("held a value of more than {} MiB", kLongestValue >> 20)
                   : "was damaged";
    }
}

void SaveFile::startAnew(std::string_view fault) {
    _contents = {};
    Contents rescued = salvage(_database, std::min(_limits.mostRead / 4, _limits.largestFile / 2));
    const std::string aside = setDamagedFileAside();
    if (!open().empty() || !write(rescued, {}, {}).empty()) {
        throw Error(fmt::format("cannot make a new save in {}", _folder));
    }
    logLine(fmt::format("The save {}. It is kept as {}; the game starts afresh{}.", fault, aside,
                        rescued.records.empty() ? "" : ", with what could still be read"));
    _contents = std::move(rescued);
}

std::string SaveFile::setDamagedFileAside() {
    close();
    std::error_code failure;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number) {
        aside = fmt::format("{}.damaged-{}", _path, number);
    }
    fs::rename(_path, aside, failure);
    if (failure) {
        throw Error(
            fmt::format("cannot set the damaged save {} aside: {}", _path, failure.message()));
    }
    for (const char* companion : {"-wal", "-shm"}) {
        fs::rename(_path + companion, aside + companion, failure);
    }
    return aside;
}

std::string SaveFile::write(const Contents& changed, const std::vector<std::int64_t>& erased,
                            const std::vector<std::int64_t>& aside) {
    const auto put = [](Statement& statement, const Record& record) {
        statement.run(record.id, record.location.sceneId, record.location.nowIndex, record.node,
                      record.origin, record.holder, record.order, record.params.dump());
    };
    try {
        execute(_database, "BEGIN IMMEDIATE");
        Statement erase(_database, "DELETE FROM records WHERE id = ?");
        for (const std::int64_t id : erased) {
            erase.run(id);
        }
        if (!aside.empty() || !changed.setAside.empty()) {
            execute(_database, fmt::format(kSetAsideSchema, _setAsideTable));
            Statement keep(_database, fmt::format("INSERT INTO {} SELECT {} FROM records WHERE id "
                                                  "= ?",
                                                  _setAsideTable, kColumns));
            for (const std::int64_t id : aside) {
                keep.run(id);
                erase.run(id);
            }
            Statement add(_database, fmt::format("INSERT INTO {} VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                                 _setAsideTable));
            for (const Record& record : changed.setAside) {
                put(add, record);
            }
        }
        Statement file(_database, "INSERT OR REPLACE INTO records VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (const Record& record : changed.records) {
            put(file, record);
        }
        Statement set(_database, "INSERT OR REPLACE INTO settings VALUES (?, ?, ?)");
        for (const auto& [name, value] : changed.values) {
            set.run(name.first, name.second, value.dump());
        }
        execute(_database, "COMMIT");
        return {};
    } catch (const DatabaseError& error) {
        sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
        return error.what();
    }
}

}  // namespace daytrip
