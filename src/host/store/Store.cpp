#include "host/store/Store.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "engine/base/Error.h"

namespace daytrip {
namespace {

/// Ids and orders beyond this can only be damage, and counting on from them could overflow.
constexpr std::int64_t kLargestCount = std::int64_t{1} << 48;
/// Where a role holds a thing: on its body, on its head or in a hand. What another thing holds has
/// none, and so is all in one slot.
constexpr std::string_view kSlotKey = "socket";

const Value kNothing;

std::pair<std::string, std::string> nameOf(Store::Area area, std::string_view key) {
    constexpr const char* kAreas[] = {"packs", "common", "host"};
    return {kAreas[static_cast<int>(area)], std::string(key)};
}

std::string holderKey(std::int64_t id) {
    return fmt::format("id:{}", id);
}

/// Two records of one origin would bring one thing, or one member of the cast, into the world
/// twice. The one filed last wins, by its sequence as it was saved, and of two filed at once the
/// newer, which has the higher id. Answers each loser with its winner, the later losers first.
std::vector<std::pair<std::int64_t, std::int64_t>> rivalsOf(const std::vector<Record>& records) {
    std::vector<const Record*> ranked;
    for (const Record& record : records) {
        if (!record.origin.empty()) {
            ranked.push_back(&record);
        }
    }
    std::ranges::sort(ranked, std::greater{},
                      [](const Record* record) { return std::pair(record->order, record->id); });
    std::map<std::string_view, std::int64_t> winners;
    std::vector<std::pair<std::int64_t, std::int64_t>> losers;
    for (const Record* record : ranked) {
        const auto [winner, first] = winners.try_emplace(record->origin, record->id);
        if (!first) {
            losers.emplace_back(record->id, winner->second);
        }
    }
    return losers;
}

}  // namespace

Store::Store(const std::string& folder) : _file(folder) {
    SaveFile::Contents contents = _file.takeContents();
    _values = std::move(contents.values);
    if (contents.highestSetAsideId <= kLargestCount) {
        _lastId = std::max<std::int64_t>(contents.highestSetAsideId, 0);
    }
    std::erase_if(contents.records,
                  [](const Record& record) { return record.id <= 0 || record.id > kLargestCount; });
    const auto losers = rivalsOf(contents.records);
    for (Record& record : contents.records) {
        record.order = std::clamp<std::int64_t>(record.order, 0, kLargestCount);
        _lastId = std::max(_lastId, record.id);
        _lastOrder = std::max(_lastOrder, record.order);
        _entries[record.id] = {SharedRecord(record), record};
    }
    for (const auto& [loser, winner] : losers) {
        _entries.erase(loser);
        _setAside.insert(loser);
    }
    for (auto& [id, entry] : _entries) {
        index(id, entry);
    }
    if (!losers.empty()) {
        Holdings holdings;
        for (const auto& [id, entry] : _entries) {
            holdings[entry.live->holder].push_back(entry.live._record.get());
        }
        for (const auto& [loser, winner] : losers) {
            handOver(loser, winner, holdings);
        }
    }
    if (!_setAside.empty()) {
        flush();
    }
}

// A character keeps her clothes, and a container its contents: what the loser held goes to the
// winner, in each slot where the winner holds nothing. The rest stands on the floor in view, as its
// holder is not found.
void Store::handOver(std::int64_t loser, std::int64_t winner, Holdings& holdings) {
    const std::string winnerKey = holderKey(winner);
    std::vector<Value> taken;
    for (const Record* held : holdings[winnerKey]) {
        taken.push_back(held->params[kSlotKey]);
    }
    const Location there = _entries.at(winner).live->location;
    std::set<std::int64_t> carried;
    for (Record* held : std::exchange(holdings[holderKey(loser)], {})) {
        if (std::ranges::find(taken, held->params[kSlotKey]) == taken.end()) {
            held->holder = winnerKey;
            holdings[winnerKey].push_back(held);
            changed(*held);
            carry(*held, there, holdings, carried);
        }
    }
}

void Store::carry(Record& record, Location to, Holdings& holdings,
                  std::set<std::int64_t>& carried) {
    if (!carried.insert(record.id).second) {
        return;
    }
    record.location = to;
    changed(record);
    // Copied, as a ring may lead back to the list being walked.
    for (Record* held : std::vector(holdings[holderKey(record.id)])) {
        carry(*held, to, holdings, carried);
    }
}

void Store::index(std::int64_t id, Entry& entry) {
    entry.origin = entry.live->origin;
    if (!entry.origin.empty()) {
        _byOrigin[entry.origin].insert(id);
    }
}

void Store::unindex(std::int64_t id, const Entry& entry) {
    const auto found = _byOrigin.find(entry.origin);
    if (found != _byOrigin.end() && found->second.erase(id) > 0 && found->second.empty()) {
        _byOrigin.erase(found);
    }
}

const Value& Store::value(Area area, std::string_view key) const {
    const auto found = _values.find(nameOf(area, key));
    return found == _values.end() ? kNothing : found->second;
}

void Store::setValue(Area area, std::string_view key, Value value) {
    if (this->value(area, key) != value) {
        _changedValues[nameOf(area, key)] = value;
        _values[nameOf(area, key)] = std::move(value);
    }
}

std::vector<SharedRecord> Store::records() const {
    std::vector<SharedRecord> all;
    for (const auto& [id, entry] : _entries) {
        all.push_back(entry.live);
    }
    std::ranges::stable_sort(all, {}, [](const auto& record) { return record->order; });
    return all;
}

SharedRecord Store::findByOrigin(std::string_view origin) const {
    if (origin.empty()) {
        for (const auto& [id, entry] : _entries) {
            if (entry.live->origin.empty()) {
                return entry.live;
            }
        }
        return nullptr;
    }
    const auto found = _byOrigin.find(origin);
    return found == _byOrigin.end() ? nullptr : _entries.at(*found->second.begin()).live;
}

void Store::file(const SharedRecord& record) {
    Record& filed = *record._record;
    if (filed.id == 0) {
        filed.id = ++_lastId;
    }
    filed.order = ++_lastOrder;
    _erased.erase(filed.id);
    Entry& entry = _entries[filed.id];
    unindex(filed.id, entry);
    entry.live = record;
    index(filed.id, entry);
    _changed.insert(filed.id);
}

Record& Store::edit(const SharedRecord& record) {
    changed(*record);
    return *record._record;
}

void Store::changed(const Record& record) {
    if (_entries.contains(record.id)) {
        _changed.insert(record.id);
    }
}

void Store::fileStatic(const SharedRecord& record, const Params& rowParams) {
    if (!has(*record)) {
        file(record);
        _entries[record->id].written = *record;
    }
    _entries[record->id].rowParams = rowParams;
}

void Store::erase(const Record& record) {
    const std::int64_t id = record.id;
    if (const auto found = _entries.find(id); found != _entries.end()) {
        unindex(id, found->second);
        _entries.erase(found);
        _changed.erase(id);
        _erased.insert(id);
    }
}

std::vector<SharedRecord> Store::unmarked() const {
    std::vector<SharedRecord> found;
    for (const auto& [id, entry] : _entries) {
        if (!_changed.contains(id) && !(*entry.live == entry.written)) {
            found.push_back(entry.live);
        }
    }
    return found;
}

void Store::flush() {
    SaveFile::Contents changed{.values = _changedValues};
    // What is marked but as it was written needs no more looking at.
    std::erase_if(_changed, [this](std::int64_t id) {
        const Entry& entry = _entries.at(id);
        return *entry.live == entry.written;
    });
    for (const std::int64_t id : _changed) {
        const Entry& entry = _entries.at(id);
        Record& record = changed.records.emplace_back(*entry.live);
        for (const auto& [key, value] : entry.rowParams.table()) {
            if (record.params[key] == value) {
                record.params.set(key, {});
            }
        }
    }
    if (changed.records.empty() && changed.values.empty() && _erased.empty() && _setAside.empty()) {
        return;
    }
    const std::string failure = _file.write(changed, {_erased.begin(), _erased.end()},
                                            {_setAside.begin(), _setAside.end()});
    if (!failure.empty()) {
        if (!std::exchange(_failing, true)) {
            logLine("The game cannot be saved (" + failure + "). Play goes on; it will try again.");
        }
        return;
    }
    for (const Record& record : changed.records) {
        Entry& entry = _entries[record.id];
        entry.written = *entry.live;
    }
    if (!_setAside.empty()) {
        logLine(fmt::format("Records of things that the save held twice are kept aside in it: {}.",
                            fmt::join(_setAside, ", ")));
    }
    _changed.clear();
    _changedValues.clear();
    _erased.clear();
    _setAside.clear();
    _failing = false;
    ++_transactions;
}

}  // namespace daytrip
