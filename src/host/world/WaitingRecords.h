#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/store/Record.h"

namespace daytrip {

/// The records of a place that wait to be built, in the order in which they came, each until what
/// holds it is there. Taking one costs the logarithm of how many wait, so a holder of thousands
/// fills as quickly for each as one of a few.
class WaitingRecords {
public:
    void add(SharedRecord record);
    bool empty() const { return _count == 0; }

    /// What `key` names ("id:12", "row:7.2", "slot:687") is there now, or another in its stead:
    /// what it holds may be ready.
    void arrived(const std::string& key);
    /// The first of the records that may be ready that `ready` accepts; it leaves the list. Null
    /// when there is none. One that `ready` refuses is asked again once its holder arrives.
    SharedRecord takeReady(const std::function<bool(const Record&)>& ready);
    /// The first record that no waiting record holds, else the first of all; it leaves the list.
    /// Null when none waits.
    SharedRecord takeHomeless();

private:
    /// Lowest first: the order in which the records came.
    using Queue = std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>>;

    /// Takes the record out of the list, and gives it.
    SharedRecord take(std::size_t index);
    /// The first in the queue that still waits and that `accepts` takes, taken; else null. Those
    /// refused leave the queue.
    SharedRecord takeFirst(Queue& queue, const std::function<bool(std::size_t)>& accepts);
    bool isHeldByWaiting(std::size_t index) const;
    /// Puts those that `key` holds, and still wait, into the queue.
    void queueHeldBy(const std::string& key, Queue& queue);

    /// Null where taken.
    std::vector<SharedRecord> _records;
    std::unordered_map<std::string, std::vector<std::size_t>> _byHolder;
    /// By the key ("id:12") under which what they hold is filed.
    std::unordered_map<std::string, std::size_t> _byKey;
    Queue _maybeReady;
    /// Those that may be held by none that waits, once `takeHomeless` has been asked.
    Queue _homeless;
    bool _homelessKnown = false;
    std::size_t _first = 0;
    std::size_t _count = 0;
};

}  // namespace daytrip
