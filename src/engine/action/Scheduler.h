#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/action/Step.h"

namespace daytrip {

class Stage;
struct Run;
struct Update;

/// Runs all actions in the order they were started, then the per-frame callbacks by priority.
/// What is started while they run begins with the next step, so nothing can chain without end.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    ActionHandle run(Node& node, const Step& step);
    void schedule(Node& node, std::function<void(double)> callback, int priority);
    static void stopAll(Node& node);
    static void unschedule(Node& node);

    void step(Stage& stage);
    /// Frees what has ended.
    void collect();
    std::size_t actionCount() const;

private:
    friend class ActionHandle;

    static Run* find(const ActionHandle& handle);
    static void stop(Run& run);
    static void advance(Run& run);

    std::vector<std::unique_ptr<Run>> _runs;
    std::vector<std::unique_ptr<Update>> _updates;
    std::uint64_t _lastNumber = 0;
    bool _hasEndedRuns = false;
    bool _hasNewUpdates = false;
};

}  // namespace daytrip
