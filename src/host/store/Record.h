#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Value.h"

namespace daytrip {

using Params = Value;

/// A place, and on the liner a floor of it.
struct Location {
    int sceneId = 0;
    int nowIndex = 1;

    bool operator==(const Location&) const = default;
};

/// What is remembered of one item or role, as a row of the save holds it.
struct Record {
    std::int64_t id = 0;  ///< 0 until the record is first filed.
    std::string node;     ///< The type: "S_...", "D_..." or "RoleNode".
    Params params;
    Location location;
    /// Where it was born: "31-1/7.2" is the second child of top row 7 on floor 1 of scene 31, and
    /// "cast/mia" a member of the cast. Empty for what was made in play.
    std::string origin;
    /// Who holds it: "row:7.2", "slot:687", "id:12", or "" for the world root.
    std::string holder;
    /// Rises with every filing, so that things come back in the order they were put down.
    std::int64_t order = 0;

    bool operator==(const Record&) const = default;
};

/// A record as an item, the store and whatever waits to be built share it. Anyone reads it; only
/// the store writes it, and `Store::edit` marks it for the next save as it hands it out, so that no
/// write is lost at a kill for want of a mark.
class SharedRecord {
public:
    SharedRecord() = default;
    SharedRecord(std::nullptr_t) {}
    /// One that the store does not keep yet.
    explicit SharedRecord(Record record) : _record(std::make_shared<Record>(std::move(record))) {}

    const Record& operator*() const { return *_record; }
    const Record* operator->() const { return _record.get(); }
    explicit operator bool() const { return _record != nullptr; }
    bool operator==(const SharedRecord&) const = default;

private:
    friend class Store;

    std::shared_ptr<Record> _record;
};

}  // namespace daytrip
