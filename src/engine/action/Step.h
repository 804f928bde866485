#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

namespace daytrip {

class Action;
class Node;

/// The game advances in steps of this length, whatever the display does.
constexpr double kStepSeconds = 1.0 / 60;
constexpr int kForever = -1;

/// Stands for one running action. It may be kept, tested and stopped after the action has ended.
class ActionHandle {
public:
    ActionHandle() = default;

    bool running() const;
    explicit operator bool() const { return running(); }
    void stop() const;

private:
    friend class Scheduler;
    Ref<Node> _node;
    std::uint64_t _number = 0;
};

/// The description of something a node does over time; it can be run any number of times.
class Step {
public:
    explicit Step(std::shared_ptr<const Action> action);
    Step(const Step&);
    Step& operator=(const Step&);
    ~Step();

    ActionHandle at(Node& node) const;
    double duration() const;
    const Action& action() const { return *_action; }

private:
    std::shared_ptr<const Action> _action;
};

using Steps = std::vector<Step>;

// Times are in seconds and may be 0. Moves and turns that run together on a node add up, also with
// direct writes; of scales, fades and tints that run together the later one wins.

Step delay(double seconds);
/// The callback may stop, re-parent or remove its own node.
Step fn(std::function<void()> callback);
/// Calls `callback` in every step with the progress from 0 to 1.
Step tween(double seconds, std::function<void(double)> callback);

Step moveTo(double seconds, Point end);
Step moveBy(double seconds, Point offset);
Step jumpTo(double seconds, Point end, double height, int jumps = 1);
Step jumpBy(double seconds, Point offset, double height, int jumps = 1);
/// A move that swings `amplitude` to either side of its straight line.
Step sinTo(double seconds, Point end, double amplitude, double waves);
Step sinBy(double seconds, Point offset, double amplitude, double waves);
/// One turn around an oval, from `startAngle` (degrees, counter-clockwise from +x).
Step moveOval(double seconds, Point centre, double rx, double ry, bool clockwise,
              double startAngle);

Step scaleTo(double seconds, double factor);
Step scaleTo(double seconds, double x, double y);
Step scaleBy(double seconds, double factor);
Step scaleBy(double seconds, double x, double y);
/// Turns the short way round.
Step rotateTo(double seconds, double angle);
Step rotateBy(double seconds, double angle);
Step skewTo(double seconds, double x, double y);
Step skewBy(double seconds, double x, double y);

Step fadeTo(double seconds, double opacity);
Step fadeIn(double seconds);
Step fadeOut(double seconds);
Step tintTo(double seconds, Color color);
Step showSelf();
Step hideSelf();
Step removeSelf();

/// The pictures `prefix` + `first` + ".png" and following, each shown for `seconds`.
struct Frames {
    std::string_view prefix;
    int first = 1;
    int count = 1;
    double seconds = 0.1;
};

Step image(const Frames& frames);
Step image(std::string_view prefix, int count, double secondsEach);
Step imageRange(std::string_view prefix, int first, int count, double secondsEach);
/// Frames that are files of their own; as all frames are, this is `image` by another name.
Step file(std::string_view prefix, int count, double secondsEach);

enum class Ease { SineIn, SineOut, SineInOut, BackIn, BackOut, In, Out, InOut };

/// `rate` is the exponent of In, Out and InOut.
Step easing(Ease curve, const Step& step, double rate = 2);
/// The steps side by side, as long as the longest takes.
Step together(Steps steps);
/// Frames backwards, a relative step undone, a fade in or out turned round, a line from its end.
Step reverse(const Step& step);

/// Builds actions without running them; these also nest inside other steps.
namespace A {

Step line(Steps steps);
/// A cycle that takes no time and never ends runs once a step.
Step cycle(Steps steps, int times = kForever);
inline Step one(const Step& step) {
    return step;
}
using daytrip::reverse;
using daytrip::together;

struct Bezier {
    double time = 0;
    Point startPosition;
    Point endPosition;
    Point controlPoint1;
    Point controlPoint2;
};

/// A move along a cubic curve given in the parent's space.
Step actionBezierTo(const Bezier& curve);

}  // namespace A

}  // namespace daytrip
