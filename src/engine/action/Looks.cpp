// Steps that change how a node looks, and those that only wait or call.

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace daytrip {
namespace {

// Counts back from `to`, so that a progress of 1 gives exactly `to`. From 10 to 20, 0.25 gives 20
// - 10 * 0.75 = 12.5, and 1.1 runs past the end to 21.
template <class T>
T mixed(T from, T to, double t) {
    return to - (to - from) * (1 - t);
}

class Delay final : public Cloneable<Delay> {
public:
    using Cloneable::Cloneable;
    Step reversed() const override { return delay(duration()); }
    // Nothing to do: the length alone makes the wait.
    void seek(Run&, double, bool) override {}
};

class Call final : public Cloneable<Call> {
public:
    using Callback = std::function<void(Node&, double)>;

    Call(double seconds, Callback callback) : Cloneable(seconds), _callback(std::move(callback)) {}

    // The callback sees the progress count down, ending at 0. A call without length is made once,
    // with 1 forwards and 0 in reverse, which `hideSelf` builds on.
    Step reversed() const override {
        return makeStep<Call>(
            duration(), [callback = _callback](Node& node, double t) { callback(node, 1 - t); });
    }
    void seek(Run& run, double time, bool last) override {
        _callback(*run.node, progress(time, last));
    }

private:
    Callback _callback;
};

class Scale final : public Cloneable<Scale> {
public:
    Scale(double seconds, Point goal, bool relative)
        : Cloneable(seconds), _goal(goal), _relative(relative) {}

    // A factor is undone by its reciprocal, so by 2 becomes by 0.5. A fixed goal does not tell
    // where the node came from, hence the throw.
    Step reversed() const override {
        return _relative ? scaleBy(duration(), 1 / _goal.x, 1 / _goal.y) : Action::reversed();
    }
    // The factors apply to the scale found now, so a repeated scale by 2 goes from 1 to 2 and then
    // to 4.
    void start(Node& node) override {
        _from = {node.scaleX(), node.scaleY()};
        _to = _relative ? Point{_from.x * _goal.x, _from.y * _goal.y} : _goal;
    }
    void seek(Run& run, double time, bool last) override {
        const Point now = mixed(_from, _to, progress(time, last));
        run.node->scale(now.x, now.y);
    }

private:
    Point _from;
    Point _to;
    Point _goal;
    bool _relative;
};

class Skew final : public Cloneable<Skew> {
public:
    Skew(double seconds, Point goal, bool relative)
        : Cloneable(seconds), _goal(goal), _relative(relative) {}

    Step reversed() const override {
        return _relative ? skewBy(duration(), -_goal.x, -_goal.y) : Action::reversed();
    }
    void start(Node& node) override { _from = node.skew(); }
    void seek(Run& run, double time, bool last) override {
        // A relative skew adds to where it began, whereas a relative scale multiplies.
        const Point now = mixed(_from, _relative ? _from + _goal : _goal, progress(time, last));
        run.node->skew(now.x, now.y);
    }

private:
    Point _from;
    Point _goal;
    bool _relative;
};

class Fade final : public Cloneable<Fade> {
public:
    Fade(double seconds, double to) : Cloneable(seconds), _to(to) {}

    // A fade to 0 or 255 is taken to have come from the other end, so the opposite of a fade in is
    // a fade out. A goal such as 128 says nothing of the start and throws.
    Step reversed() const override {
        return _to == 0 || _to == 255 ? fadeTo(duration(), 255 - _to) : Action::reversed();
    }
    void start(Node& node) override { _from = node.opacity(); }
    void seek(Run& run, double time, bool last) override {
        run.node->opacity(mixed(_from, _to, progress(time, last)));
    }

private:
    double _from = 0;
    double _to;
};

// Has no opposite, so the base class throws: the colour to go back to is not known before the run
// starts.
class Tint final : public Cloneable<Tint> {
public:
    Tint(double seconds, Color to) : Cloneable(seconds), _to(to) {}

    void start(Node& node) override { _from = node.color(); }
    void seek(Run& run, double time, bool last) override {
        // A colour cannot overshoot: from 200 to 250, a progress of 1.2 would give 260, which does
        // not fit in 8 bits.
        const double t = std::clamp(progress(time, last), 0.0, 1.0);
        const auto channel = [t](double from, double to) {
            return static_cast<std::uint8_t>(std::lround(mixed(from, to, t)));
        };
        run.node->color(
            {channel(_from.r, _to.r), channel(_from.g, _to.g), channel(_from.b, _to.b)});
    }

private:
    Color _from;
    Color _to;
};

// Runs share one list of paths, which does not change, so a clone copies a pointer and not the
// strings.
class FlipBook final : public Cloneable<FlipBook> {
public:
    FlipBook(std::vector<std::string> paths, double secondsEach)
        : Cloneable(secondsEach * static_cast<double>(paths.size())),
          _paths(std::make_shared<const std::vector<std::string>>(std::move(paths))),
          _secondsEach(secondsEach) {}

    Step reversed() const override {
        return makeStep<FlipBook>(std::vector(_paths->rbegin(), _paths->rend()), _secondsEach);
    }
    // No index equals -1, so the first picture is set again at every start, whatever the node
    // displays by then.
    void start(Node&) override { _shown = -1; }
    void seek(Run& run, double time, bool last) override {
        const auto count = static_cast<double>(_paths->size());
        // The tolerance turns the page on time when the time falls a hair short. With 4 pictures
        // of 0.1 s, 0.25 s gives place 2.5 and index 2; the end gives 4, which is cut to 3.
        const double place = progress(time + kTimeTolerance, last) * count;
        const int index = static_cast<int>(std::min(std::max(place, 0.0), count - 1));
        if (std::exchange(_shown, index) != index) {
            run.node->display((*_paths)[index]);
        }
    }

private:
    std::shared_ptr<const std::vector<std::string>> _paths;
    double _secondsEach;
    int _shown = -1;
};

}  // namespace

Step delay(double seconds) {
    return makeStep<Delay>(seconds);
}

Step fn(std::function<void()> callback) {
    return makeStep<Call>(0, [callback = std::move(callback)](Node&, double) {
        // An empty function is allowed and does nothing.
        if (callback) {
            callback();
        }
    });
}

Step tween(double seconds, std::function<void(double)> callback) {
    return makeStep<Call>(seconds,
                          [callback = std::move(callback)](Node&, double t) { callback(t); });
}

Step scaleTo(double seconds, double factor) {
    return scaleTo(seconds, factor, factor);
}

Step scaleTo(double seconds, double x, double y) {
    return makeStep<Scale>(seconds, Point{x, y}, false);
}

Step scaleBy(double seconds, double factor) {
    return scaleBy(seconds, factor, factor);
}

Step scaleBy(double seconds, double x, double y) {
    return makeStep<Scale>(seconds, Point{x, y}, true);
}

Step skewTo(double seconds, double x, double y) {
    return makeStep<Skew>(seconds, Point{x, y}, false);
}

Step skewBy(double seconds, double x, double y) {
    return makeStep<Skew>(seconds, Point{x, y}, true);
}

Step fadeTo(double seconds, double opacity) {
    return makeStep<Fade>(seconds, opacity);
}

Step fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Step fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Step tintTo(double seconds, Color color) {
    return makeStep<Tint>(seconds, color);
}

Step showSelf() {
    return makeStep<Call>(0, [](Node& node, double t) { node.visible(t == 1); });
}

Step hideSelf() {
    return reverse(showSelf());
}

Step removeSelf() {
    return makeStep<Call>(0, [](Node& node, double) { node.remove(); });
}

Step image(const Frames& frames) {
    // Keeps `FlipBook` from having no pictures, where the highest index would be -1.
    if (frames.count < 1) {
        return delay(0);
    }
    std::vector<std::string> paths;
    for (int number = frames.first; number < frames.first + frames.count; ++number) {
        // The prefix is copied into each path, so it need outlive just this call. Prefix "run",
        // first 3 and count 2 give run3.png and run4.png.
        paths.push_back(std::string(frames.prefix) + std::to_string(number) + ".png");
    }
    return makeStep<FlipBook>(std::move(paths), frames.seconds);
}

Step image(std::string_view prefix, int count, double secondsEach) {
    // Numbering starts at 1 here; `imageRange` takes another first number.
    return image({prefix, 1, count, secondsEach});
}

Step imageRange(std::string_view prefix, int first, int count, double secondsEach) {
    return image({prefix, first, count, secondsEach});
}

Step file(std::string_view prefix, int count, double secondsEach) {
    return image(prefix, count, secondsEach);
}

}  // namespace daytrip
