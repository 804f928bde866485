#pragma once

#include <memory>

#include "engine/action/Step.h"

namespace daytrip {

struct Run;

/// Times that differ by less count as equal, so that sixty waits of 1/60 s make exactly a second.
constexpr double kTimeTolerance = 1e-7;

/// The working part of a step. A step keeps one untouched, and each run works on a copy.
class Action {
public:
    explicit Action(double seconds) : _duration(seconds > 0 ? seconds : 0) {}
    virtual ~Action() = default;

    double duration() const { return _duration; }

    virtual std::unique_ptr<Action> clone() const = 0;
    /// Throws for an action that has no opposite.
    virtual Step reversed() const;
    /// Takes the starting values from the node; called again for every repeat.
    virtual void start(Node&) {}
    /// Brings the node to `time` after the start. `last` is true once, at the end. Under a curve
    /// that overshoots, `time` may lie outside the action's length.
    virtual void seek(Run& run, double time, bool last) = 0;

protected:
    double progress(double time, bool last) const {
        return last || _duration == 0 ? 1 : time / _duration;
    }

private:
    double _duration;
};

/// Gives an action class its `clone`.
template <class Self>
class Cloneable : public Action {
public:
    using Action::Action;
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
};

template <class Kind, class... Args>
Step makeStep(Args&&... args) {
    return Step(std::make_shared<const Kind>(std::forward<Args>(args)...));
}

/// One action running on one node.
struct Run {
    Node* node = nullptr;
    std::unique_ptr<Action> action;
    std::uint64_t steps = 0;
    bool stopped = false;
    std::uint64_t number = 0;
};

}  // namespace daytrip
