#pragma once

#include <memory>
#include <set>
#include <unordered_map>

#include "host/store/SaveFile.h"

namespace daytrip {

/// All that is saved, in memory: the records of every place, and values by key. A record is written
/// only through `file` or `edit`, which mark it as changed; `flush` writes those of the marked that
/// differ from what it last wrote, so that its cost follows what changed, not what is kept.
class Store {
public:
    enum class Area { Packs, Common, Host };

    /// Throws as `SaveFile` does. Of the records of one origin, only the one filed last is kept;
    /// the others are set aside in the file by the first save that the disk takes.
    explicit Store(const std::string& folder);

    const Value& value(Area area, std::string_view key) const;
    void setValue(Area area, std::string_view key, Value value);

    /// Oldest first.
    std::vector<SharedRecord> records() const;
    SharedRecord findByOrigin(std::string_view origin) const;
    /// Keeps a record, as the newest, and marks it as changed; one that is new gets its id.
    void file(const SharedRecord& record);
    /// The record to write to, marked as changed for the next `flush` if it is kept. Write to it at
    /// once: what is written through it after that flush is marked by nothing, and not saved.
    Record& edit(const SharedRecord& record);
    /// Keeps the record of a static item. Only the params that differ from its row's are written.
    void fileStatic(const SharedRecord& record, const Params& rowParams);
    void erase(const Record& record);
    bool has(const Record& record) const { return _entries.contains(record.id); }
    /// The kept records that differ from what was last written though nothing marked them: each a
    /// write that a kill would lose. It reads every record, and is for the tests.
    std::vector<SharedRecord> unmarked() const;

    /// Writes what has changed in one transaction. A failure is reported once, and what could not
    /// be written is tried again the next time.
    void flush();
    int transactions() const { return _transactions; }

private:
    struct Entry {
        SharedRecord live;
        Record written;
        Params rowParams;
        /// The origin under which it is found.
        std::string origin;
    };
    /// The records by their holder's key ("id:12").
    using Holdings = std::unordered_map<std::string, std::vector<Record*>>;

    /// Marks a kept record as changed.
    void changed(const Record& record);
    /// Gives what the loser of two rivals held to the winner, where it has room.
    void handOver(std::int64_t loser, std::int64_t winner, Holdings& holdings);
    /// Moves the record, with all it holds, to another place.
    void carry(Record& record, Location to, Holdings& holdings, std::set<std::int64_t>& carried);
    void index(std::int64_t id, Entry& entry);
    void unindex(std::int64_t id, const Entry& entry);

    SaveFile _file;
    std::map<std::int64_t, Entry> _entries;
    /// The ids of the records of each origin but the empty one.
    std::map<std::string, std::set<std::int64_t>, std::less<>> _byOrigin;
    /// Marked as changed since the last save that the disk took.
    std::set<std::int64_t> _changed;
    std::set<std::int64_t> _erased;
    std::set<std::int64_t> _setAside;
    SaveFile::Values _values;
    SaveFile::Values _changedValues;
    std::int64_t _lastId = 0;
    std::int64_t _lastOrder = 0;
    int _transactions = 0;
    bool _failing = false;
};

}  // namespace daytrip
