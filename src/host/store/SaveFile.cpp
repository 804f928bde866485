#include "host/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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
/// What is read of a file that is set aside, in bytes of text: half the largest file, so that the
/// new file that holds it is never too large in its turn.
constexpr std::size_t kMostSalvaged = SaveFile::kLargestFile / 2;
/// What a row is counted as beyond its texts, so that rows of empty texts use up room too.
constexpr std::size_t kRowBytes = 64;
/// A sound file, no larger than `SaveFile::kLargestFile`, is read whole.
constexpr std::size_t kWhole = SIZE_MAX;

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
    /// Null for a text that is not JSON.
    Value json(int column) const {
        try {
            return Value::parse(text(column));
        } catch (const Error&) {
            return {};
        }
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

/// Takes a row that has been read out of the room that is left.
void spend(std::size_t& room, std::size_t textBytes) {
    room -= std::min(room, kRowBytes + textBytes);
}

/// Reads the rows after `afterRow` in their order until the room, in bytes of text, is used up,
/// and notes the last one read. In `records` the row is the id.
void readRecords(sqlite3* database, const std::string& table, std::int64_t afterRow,
                 std::vector<Record>& into, std::int64_t& lastRow, std::size_t& room) {
    Statement records(database, fmt::format("SELECT {}, rowid FROM {} WHERE rowid > {}", kColumns,
                                            table, afterRow));
    while (room > 0 && records.next()) {
        lastRow = records.integer(8);
        into.push_back({
            .id = records.integer(0),
            .node = records.text(3),
            .params = records.json(7),
            .location = {Value(records.integer(1)).integer(), Value(records.integer(2)).integer(1)},
            .origin = records.text(4),
            .holder = records.text(5),
            .order = records.integer(6),
        });
        spend(room, records.bytes(3) + records.bytes(4) + records.bytes(5) + records.bytes(7));
    }
}

/// Reads on from the row `done`, counting the rows in it, until the room is used up. Rows are
/// counted rather than looked up by key, as a look-up would read a whole over-long row.
void readValues(sqlite3* database, SaveFile::Values& into, std::int64_t& done, std::size_t& room) {
    Statement settings(database, "SELECT area, key, value FROM settings LIMIT -1 OFFSET ?");
    settings.with(done);
    while (room > 0 && settings.next()) {
        into[{settings.text(0), settings.text(1)}] = settings.json(2);
        ++done;
        spend(room, settings.bytes(0) + settings.bytes(1) + settings.bytes(2));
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

/// What can still be read of a damaged table of records, out of the room that is left.
void salvageRecords(sqlite3* database, const std::string& table, std::vector<Record>& into,
                    std::size_t& room) {
    // Where the reading breaks off, it is taken up again one row further on.
    std::int64_t afterRow = 0;
    std::int64_t lastRow = 0;
    for (int tries = 0; tries < kMostSalvageTries && !succeeds([&] {
                            readRecords(database, table, afterRow, into, lastRow, room);
                        });
         ++tries) {
        afterRow = std::clamp(lastRow, afterRow, afterRow + kWidestIdGap) + 1;
    }
}

/// What can still be read of a damaged file, up to `kMostSalvaged` bytes.
SaveFile::Contents salvage(sqlite3* database) {
    SaveFile::Contents contents;
    std::size_t room = kMostSalvaged;
    // Where the reading breaks off, it is taken up again one row of values further on. The values
    // come first: they are few and small, and each stands for much.
    std::int64_t values = 0;
    for (int tries = 0; tries < kMostSalvageTries &&
                        !succeeds([&] { readValues(database, contents.values, values, room); });
         ++tries) {
        ++values;
    }
    salvageRecords(database, "records", contents.records, room);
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
    // Without the host's marks, the places make anew those of their loose items that were lost.
    std::erase_if(contents.values, [](const auto& entry) { return entry.first.first == "host"; });
    return contents;
}

/// The size of a file, 0 for none.
std::uintmax_t sizeOf(const std::string& path) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(path, missing);
    return missing ? 0 : size;
}

}  // namespace

SaveFile::SaveFile(const std::string& folder) : _folder(folder), _path(fs::path(folder) / kName) {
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
        if (size > kLargestFile) {
            return fmt::format("is larger than {} MiB", kLargestFile >> 20);
        }
        if (version == 0 && askNumber(_database, "SELECT count(*) FROM sqlite_schema") == 0) {
            execute(_database, "PRAGMA journal_mode = WAL");
            execute(_database, kSchema);
        } else if (version != kVersion || !passesCheck(_database)) {
            return "was damaged";
        }
        std::size_t room = kWhole;
        std::int64_t lastRow = 0;
        std::int64_t values = 0;
        readRecords(_database, "records", 0, _contents.records, lastRow, room);
        readValues(_database, _contents.values, values, room);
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
    Contents rescued = salvage(_database);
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
