/*
 * Gives each started step its own copy of the action and moves the runs on by one fixed step at a
 * time. The scheduler owns runs and updates, while nodes hold plain pointers to theirs, which is
 * how a handle finds its run. Stopping just marks an entry and unhooks it from the node; `collect`
 * frees it later. So `collect` must not be called from inside `step`, whose loops still refer to
 * the entries.
 */
#include "engine/action/Scheduler.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Stage.h"

namespace daytrip {

struct Update {
    Node* node;  ///< Null once the callback has been stopped.
    std::function<void(double)> callback;
    int priority;
};

bool ActionHandle::running() const {
    return Scheduler::find(*this) != nullptr;
}

void ActionHandle::stop() const {
    if (Run* run = Scheduler::find(*this)) {
        Scheduler::stop(*run);
    }
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

ActionHandle Scheduler::run(Node& node, const Step& step) {
    ActionHandle handle;
    if (node.isAlive()) {
        handle._node = node;
        // Numbers are not reused, so a handle to an ended run cannot match a newer one on the same
        // node.
        handle._number = ++_lastNumber;
        _runs.push_back(std::make_unique<Run>(
            Run{.node = &node, .action = step.action().clone(), .number = handle._number}));
        node._runs.push_back(_runs.back().get());
    }
    return handle;
}

Run* Scheduler::find(const ActionHandle& handle) {
    if (handle._node) {
        for (Run* run : handle._node->_runs) {
            if (run->number == handle._number) {
                return run;
            }
        }
    }
    return nullptr;
}

void Scheduler::stop(Run& run) {
    if (!std::exchange(run.stopped, true)) {
        std::erase(run.node->_runs, &run);
    }
}

void Scheduler::stopAll(Node& node) {
    // Marks the runs by hand, as `stop` would erase from the list being walked.
    for (Run* run : node._runs) {
        run->stopped = true;
    }
    node._runs.clear();
}

void Scheduler::schedule(Node& node, std::function<void(double)> callback, int priority) {
    // A node has one callback at most; a new one replaces it.
    unschedule(node);
    if (node.isAlive()) {
        _updates.push_back(std::make_unique<Update>(Update{&node, std::move(callback), priority}));
        node._update = _updates.back().get();
        _hasNewUpdates = true;
    }
}

void Scheduler::unschedule(Node& node) {
    if (Update* update = std::exchange(node._update, nullptr)) {
        update->node = nullptr;
    }
}

void Scheduler::advance(Run& run) {
    // Counting before the seek makes the first one land at 1/60 s, so an action of 0.5 s ends in
    // step 30.
    if (run.steps++ == 0) {
        run.action->start(*run.node);
    }
    const double time = static_cast<double>(run.steps) * kStepSeconds;
    const bool last = time >= run.action->duration() - kTimeTolerance;
    run.action->seek(run, last ? run.action->duration() : time, last);
    if (last) {
        stop(run);
    }
}

void Scheduler::step(Stage& stage) {
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        Run& run = *_runs[i];
        if (!run.stopped && !stage.guarded([&run] { advance(run); })) {
            stop(run);
        }
        _hasEndedRuns |= run.stopped;
    }
    if (std::exchange(_hasNewUpdates, false)) {
        // Stable, so equal priorities keep the order in which they were scheduled; lower ones come
        // first.
        std::ranges::stable_sort(_updates, {}, [](const auto& update) { return update->priority; });
    }
    for (std::size_t i = 0, count = _updates.size(); i < count; ++i) {
        Update& update = *_updates[i];
        // The callback may unschedule itself and then fail, so the node is looked at again.
        if (update.node && !stage.guarded([&update] { update.callback(kStepSeconds); }) &&
            update.node) {
            unschedule(*update.node);
        }
    }
}

void Scheduler::collect() {
    if (std::exchange(_hasEndedRuns, false)) {
        std::erase_if(_runs, [](const auto& run) { return run->stopped; });
    }
    std::erase_if(_updates, [](const auto& update) { return !update->node; });
}

std::size_t Scheduler::actionCount() const {
    return std::ranges::count_if(_runs, [](const auto& run) { return !run->stopped; });
}

}  // namespace daytrip
