/*
 * Files waiting records under an index that never changes: taking one leaves a null slot, so the
 * indexes in the maps and queues stay valid. The queues hold mere candidates, perhaps repeated or
 * already taken, which are checked when popped. An arrival refills the queue of the ready, and
 * each taking refills that of the homeless.
 */
#include "host/world/WaitingRecords.h"

#include <fmt/format.h>

namespace daytrip {
namespace {

std::string keyOf(const Record& record) {
    return fmt::format("id:{}", record.id);
}

}  // namespace

void WaitingRecords::add(SharedRecord record) {
    const std::size_t index = _records.size();
    _byHolder[record->holder].push_back(index);
    // With a repeated id the first record keeps the key.
    _byKey.try_emplace(keyOf(*record), index);
    _records.push_back(std::move(record));
    _maybeReady.push(index);
    ++_count;
    // Must follow the push, as the check reads the record's slot.
    if (_homelessKnown && !isHeldByWaiting(index)) {
        _homeless.push(index);
    }
}

void WaitingRecords::arrived(const std::string& key) {
    queueHeldBy(key, _maybeReady);
}

void WaitingRecords::queueHeldBy(const std::string& key, Queue& queue) {
    const auto found = _byHolder.find(key);
    if (found == _byHolder.end()) {
        return;
    }
    // Taken records are dropped here, so later arrivals of the same key do not walk them again.
    std::erase_if(found->second, [this](std::size_t index) { return !_records[index]; });
    for (const std::size_t index : found->second) {
        queue.push(index);
    }
}

SharedRecord WaitingRecords::takeReady(const std::function<bool(const Record&)>& ready) {
    return takeFirst(_maybeReady, [&](std::size_t index) { return ready(*_records[index]); });
}

SharedRecord WaitingRecords::takeHomeless() {
    if (!std::exchange(_homelessKnown, true)) {
        for (std::size_t index = _first; index < _records.size(); ++index) {
            if (_records[index] && !isHeldByWaiting(index)) {
                _homeless.push(index);
            }
        }
    }
    if (auto record =
            takeFirst(_homeless, [this](std::size_t index) { return !isHeldByWaiting(index); })) {
        return record;
    }
    // Each holds another: a ring.
    return empty() ? nullptr : take(_first);
}

SharedRecord WaitingRecords::takeFirst(Queue& queue,
                                       const std::function<bool(std::size_t)>& accepts) {
    while (!queue.empty()) {
        const std::size_t index = queue.top();
        queue.pop();
        // The null test comes first because the callbacks read the slot.
        if (_records[index] && accepts(index)) {
            return take(index);
        }
    }
    return nullptr;
}

bool WaitingRecords::isHeldByWaiting(std::size_t index) const {
    const auto found = _byKey.find(_records[index]->holder);
    return found != _byKey.end() && _records[found->second];
}

SharedRecord WaitingRecords::take(std::size_t index) {
    SharedRecord record = std::exchange(_records[index], nullptr);
    const std::string key = keyOf(*record);
    --_count;
    // Keeps the first index on the earliest waiting record, which the ring case takes unchecked.
    while (_first < _records.size() && !_records[_first]) {
        ++_first;
    }
    if (const auto found = _byKey.find(key); found != _byKey.end() && found->second == index) {
        _byKey.erase(found);
    }
    // What it held is held by none that waits now.
    if (_homelessKnown) {
        queueHeldBy(key, _homeless);
    }
    return record;
}

}  // namespace daytrip
