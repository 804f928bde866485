// Steps made of other steps: lines, cycles, unions and easings.

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/action/Action.h"
#include "engine/base/Error.h"
#include "engine/scene/Node.h"

namespace daytrip {
namespace {

// The length of an endless cycle. No time reaches it, so the test for the end never succeeds and
// the cycle runs until it is stopped.
constexpr double kEndless = std::numeric_limits<double>::infinity();
/// A lap shorter than this counts as taking no time.
constexpr double kShortestLap = 1e-4;
constexpr double kBackOvershoot = 1.70158;

/// An action inside another; copying it copies the action.
class Inner {
public:
    explicit Inner(const Step& step) : _action(step.action().clone()) {}
    // A deep copy, because `Cloneable::clone` copies the whole composite: two runs of one line
    // must not share the progress of their parts.
    Inner(const Inner& other) : _action(other._action->clone()) {}
    Inner(Inner&&) = default;
    Action* operator->() const { return _action.get(); }

    /// Seeks the action, and answers whether that has brought it to its end.
    bool seek(Run& run, double time, bool last) const {
        // The end is met within the tolerance, and the action then gets its exact length: a part
        // of 0.5 s sought at 0.49999995 is sought at 0.5 with `last` true. A part of length 0 ends
        // as soon as the time is not negative.
        last = last || time >= _action->duration() - kTimeTolerance;
        _action->seek(run, last ? _action->duration() : time, last);
        return last;
    }

private:
    std::unique_ptr<Action> _action;
};

Steps reversedSteps(const std::vector<Inner>& actions) {
    Steps steps;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        steps.push_back((*action)->reversed());
    }
    return steps;
}

class Line final : public Cloneable<Line> {
public:
    Line(double seconds, const Steps& steps)
        : Cloneable(seconds), _actions(steps.begin(), steps.end()) {}

    Step reversed() const override { return A::line(reversedSteps(_actions)); }

    // Starts no part yet. A part is started when `seek` reaches it, so it takes its starting
    // values from the node as the parts before it left it.
    void start(Node&) override {
        _index = 0;
        _begun = false;
        _beginning = 0;
    }

    // Goes through as many parts as the time covers and hands what is left over to the next: with
    // parts of 0.11 s and 0.2 s, a seek to 0.117 ends the first and seeks the second at 0.007.
    // Finished parts are not revisited if the time runs back. A part may stop the run, hence the
    // test before each one.
    void seek(Run& run, double time, bool last) override {
        while (_index < _actions.size() && !run.stopped) {
            const Inner& action = _actions[_index];
            if (!std::exchange(_begun, true)) {
                action->start(*run.node);
            }
            if (!action.seek(run, time - _beginning, last)) {
                return;
            }
            _beginning += action->duration();
            _begun = false;
            ++_index;
        }
    }

private:
    std::vector<Inner> _actions;
    std::size_t _index = 0;
    double _beginning = 0;
    bool _begun = false;
};

class Cycle final : public Cloneable<Cycle> {
public:
    Cycle(const Step& lap, int times)
        : Cloneable(times == kForever ? kEndless : lap.duration() * times), _times(times) {
        // A line, the usual lap, is kept in place, so that each step reaches its parts directly.
        if (const auto* line = dynamic_cast<const Line*>(&lap.action())) {
            _line.emplace(*line);
        } else {
            _other.emplace(lap);
        }
    }

    Step reversed() const override { return A::cycle({lap().reversed()}, _times); }

    void start(Node&) override {
        _laps = 0;
        _begun = false;
    }

    void seek(Run& run, double time, bool last) override {
        const double length = lap().duration();
        // Endless laps without length would never leave the loop below, so such a cycle gets one
        // lap per step, ended by force whatever the time.
        const bool oncePerStep = _times == kForever && length < kShortestLap;
        while ((_times == kForever || _laps < _times) && !run.stopped) {
            // The first lap takes the time as it is, since an endless lap would make 0 times
            // infinity, which is not a number. Later beginnings are multiplied out, not summed, so
            // rounding does not pile up over many laps.
            const double inLap = _laps == 0 ? time : time - static_cast<double>(_laps) * length;
            if (!std::exchange(_begun, true)) {
                startLap(*run.node);
            }
            if (!seekLap(run, inLap, last || oncePerStep)) {
                return;
            }
            _begun = false;
            ++_laps;
            // A lap that would begin exactly now is left to the next step.
            if (oncePerStep || (!last && length > 0 && inLap - length < kTimeTolerance)) {
                return;
            }
        }
    }

private:
    // The constructor sets one of `_line` and `_other`, and copies keep that.
    const Action& lap() const {
        if (_line) {
            return *_line;
        }
        return *_other->operator->();
    }

    void startLap(Node& node) {
        if (_line) {
            _line->start(node);
        } else {
            (*_other)->start(node);
        }
    }

    /// As `Inner::seek`.
    bool seekLap(Run& run, double time, bool last) {
        if (!_line) {
            return _other->seek(run, time, last);
        }
        last = last || time >= _line->duration() - kTimeTolerance;
        _line->seek(run, last ? _line->duration() : time, last);
        return last;
    }

    std::optional<Line> _line;
    std::optional<Inner> _other;
    int _times;
    bool _begun = false;
    std::int64_t _laps = 0;
};

class Together final : public Cloneable<Together> {
public:
    Together(double seconds, const Steps& steps)
        : Cloneable(seconds), _actions(steps.begin(), steps.end()), _ended(steps.size()) {}

    Step reversed() const override { return together(reversedSteps(_actions)); }

    void start(Node& node) override {
        std::fill(_ended.begin(), _ended.end(), false);
        for (const Inner& action : _actions) {
            action->start(node);
        }
    }

    void seek(Run& run, double time, bool last) override {
        for (std::size_t i = 0; i < _actions.size() && !run.stopped; ++i) {
            // A finished part is left alone, or a callback of no length would be called again in
            // each step.
            if (_ended[i]) {
                continue;
            }
            // The longest parts follow an overshooting curve past the end and back.
            if (!last && _actions[i]->duration() == duration()) {
                // Sought directly, because `Inner::seek` would take a time past the end for the
                // end and mark the part as finished.
                _actions[i]->seek(run, time, false);
            } else {
                _ended[i] = _actions[i].seek(run, time, last);
            }
        }
    }

private:
    std::vector<Inner> _actions;
    std::vector<bool> _ended;
};

double backIn(double t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

// Maps progress to progress. With a rate of 2, In takes 0.5 to 0.25 and Out takes it to 0.75. The
// Back curves leave the range from 0 to 1 on the way: BackIn takes 0.5 to about -0.088.
double eased(Ease curve, double t, double rate) {
    switch (curve) {
        case Ease::SineIn:
            return 1 - std::cos(t * kPi / 2);
        case Ease::SineOut:
            return std::sin(t * kPi / 2);
        case Ease::SineInOut:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::BackIn:
            return backIn(t);
        case Ease::BackOut:
            return 1 - backIn(1 - t);
        case Ease::In:
            return std::pow(t, rate);
        case Ease::Out:
            return 1 - std::pow(1 - t, rate);
        case Ease::InOut:
            return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    }
    return t;
}

// Played backwards, a slow start becomes a slow end. The InOut curves are symmetric and are their
// own opposites.
Ease opposite(Ease curve) {
    for (const auto& [in, out] : {std::pair{Ease::SineIn, Ease::SineOut},
                                  {Ease::BackIn, Ease::BackOut},
                                  {Ease::In, Ease::Out}}) {
        if (curve == in || curve == out) {
            return curve == in ? out : in;
        }
    }
    return curve;
}

class Eased final : public Cloneable<Eased> {
public:
    Eased(Ease curve, const Step& step, double rate)
        : Cloneable(step.duration()), _action(step), _curve(curve), _rate(rate) {}

    Step reversed() const override { return easing(opposite(_curve), _action->reversed(), _rate); }
    void start(Node& node) override { _action->start(node); }

    void seek(Run& run, double time, bool last) override {
        // An outer curve may send the time outside the length, where `std::pow` of a negative
        // number can fail to be a number.
        const double t = std::clamp(progress(time, last), 0.0, 1.0);
        // Goes past `Inner::seek`, so that an overshoot does not count as the end; `last` alone
        // ends the inner action.
        _action->seek(run, last ? duration() : eased(_curve, t, _rate) * duration(), last);
    }

private:
    Inner _action;
    Ease _curve;
    double _rate;
};

}  // namespace

Step::Step(std::shared_ptr<const Action> action) : _action(std::move(action)) {}
Step::Step(const Step&) = default;
Step& Step::operator=(const Step&) = default;
Step::~Step() = default;

ActionHandle Step::at(Node& node) const {
    return node.runAction(*this);
}

double Step::duration() const {
    return _action->duration();
}

Step Action::reversed() const {
    throw Error("a step towards a fixed value cannot be reversed");
}

Step A::line(Steps steps) {
    // One step needs no wrapper. No steps at all give a line of length 0 that does nothing.
    if (steps.size() == 1) {
        return steps.front();
    }
    double seconds = 0;
    for (const Step& step : steps) {
        seconds += step.duration();
    }
    return makeStep<Line>(seconds, steps);
}

Step A::cycle(Steps steps, int times) {
    return makeStep<Cycle>(A::line(std::move(steps)), times);
}

Step together(Steps steps) {
    double seconds = 0;
    for (const Step& step : steps) {
        seconds = std::max(seconds, step.duration());
    }
    return makeStep<Together>(seconds, steps);
}

Step easing(Ease curve, const Step& step, double rate) {
    // An endless step has no progress to bend: its eased time would be 0 times infinity, which is
    // not a number.
    return step.duration() == kEndless ? step : makeStep<Eased>(curve, step, rate);
}

Step reverse(const Step& step) {
    return step.action().reversed();
}

}  // namespace daytrip
