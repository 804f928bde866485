#pragma once

#include <memory>
#include <set>

#include "host/store/SaveFile.h"

namespace daytrip {

/// All that is saved, in memory: the records of every place, and values by key. Nothing needs
/// marking as changed: `flush` compares with what it last wrote.
class Store {
public:
    enum class Area { Packs, Common, Host };

    /// Throws as `SaveFile` does. Of the records of one origin, only the one filed last is kept;
    /// the others are set aside in the file by the first save that the disk takes.
    explicit Store(const std::string& folder);

    const Value& value(Area area, std::string_view key) const;
    void setValue(Area area, std::string_view key, Value value);

    /// Oldest first.
    std::vector<std::shared_ptr<Record>> records() const;
    std::shared_ptr<Record> findByOrigin(std::string_view origin) const;
    /// Keeps a record, as the newest; one that is new gets its id.
    void file(const std::shared_ptr<Record>& record);
    /// Keeps the record of a static item. Only the params that differ from its row's are written.
    void fileStatic(const std::shared_ptr<Record>& record, const Params& rowParams);
    void erase(const Record& record);
    bool has(const Record& record) const { return _entries.contains(record.id); }

    /// Writes what has changed in one transaction. A failure is reported once, and what could not
    /// be written is tried again the next time.
    void flush();
    int transactions() const { return _transactions; }

private:
    struct Entry {
        std::shared_ptr<Record> live;
        Record written;
        Params rowParams;
    };

    /// Gives what the loser of two rivals held to the winner, where it has room.
    void handOver(std::int64_t loser, std::int64_t winner);
    /// Moves the record, with all it holds, to another place.
    void carry(Record& record, Location to, std::set<std::int64_t>& carried);
    std::vector<Record*> heldBy(std::int64_t id) const;

    SaveFile _file;
    std::map<std::int64_t, Entry> _entries;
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
