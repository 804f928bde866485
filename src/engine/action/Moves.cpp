// Steps that change a node's position or rotation. They add up: whatever else has moved the node
// since the last step is carried along.

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace daytrip {
namespace {

struct Straight {
    Point detour(Point, double) const { return {}; }
};

struct Jump {
    double height;
    int jumps;

    // A parabola for each jump, 0 at both ends and `height` in the middle. With 2 jumps, a
    // progress of 0.25 is halfway through the first and gives the full height; 0.5 gives 0, where
    // the second takes off.
    Point detour(Point, double t) const {
        const double inJump = std::fmod(t * jumps, 1.0);
        return {0, height * 4 * inJump * (1 - inJump)};
    }
};

struct Sine {
    double amplitude;
    double waves;

    Point detour(Point way, double t) const {
        const double length = way.length();
        // A unit vector to the left of the way: (3, 4) gives (-0.8, 0.6). A way without length has
        // no direction, so the swing goes along y.
        const Point side = length > 0 ? Point{-way.y, way.x} / length : Point{0, 1};
        return side * (amplitude * std::sin(2 * kPi * waves * t));
    }
};

/// A move from where the node is to an end point, leaving the straight line as `Path` says.
template <class Path>
class Move final : public Cloneable<Move<Path>> {
public:
    Move(double seconds, Point goal, bool relative, Path path)
        : Cloneable<Move>(seconds), _goal(goal), _relative(relative), _path(path) {}

    // The way back swings to its own left, which is the other side, so with a whole number of
    // waves it retraces the same curve.
    Step reversed() const override {
        return _relative ? makeStep<Move>(this->duration(), -_goal, true, _path)
                         : Action::reversed();
    }

    void start(Node& node) override {
        _left = node.point();
        _way = _relative ? _goal : _goal - _left;
        _end = _relative ? _left + _goal : _goal;
    }

    void seek(Run& run, double time, bool last) override {
        // What others moved the node by since the last step shifts the end too: a move to x = 10
        // that is pushed by 3 ends at 13. This is how moves running together add up, and why
        // `_left` must be the point last written.
        _end += run.node->point() - _left;
        const double t = this->progress(time, last);
        // The last step takes the end itself, since a detour need not be back at 0 by then, as
        // with a quarter wave.
        _left = last ? _end : _end - _way * (1 - t) + _path.detour(_way, t);
        run.node->p(_left);
    }

private:
    Point _left;  ///< Where this move last left the node.
    Point _end;
    Point _way;
    Point _goal;
    bool _relative;
    Path _path;
};

/// A move along a curve that is fixed in the parent's space.
class Follow final : public Cloneable<Follow> {
public:
    Follow(double seconds, std::function<Point(double)> curve)
        : Cloneable(seconds), _curve(std::move(curve)) {}

    Step reversed() const override {
        return makeStep<Follow>(duration(), [curve = _curve](double t) { return curve(1 - t); });
    }

    // The node's own place is not carried over: with nothing else moving it, the first seek puts
    // it on the curve. `_carried` gathers what others add later.
    void start(Node& node) override {
        _left = node.point();
        _carried = {};
    }

    void seek(Run& run, double time, bool last) override {
        _carried += run.node->point() - _left;
        _left = _curve(progress(time, last)) + _carried;
        run.node->p(_left);
    }

private:
    std::function<Point(double)> _curve;
    Point _left;
    Point _carried;
};

class Turn final : public Cloneable<Turn> {
public:
    Turn(double seconds, double goal, bool relative)
        : Cloneable(seconds), _goal(goal), _relative(relative) {}

    Step reversed() const override {
        return _relative ? rotateBy(duration(), -_goal) : Action::reversed();
    }

    void start(Node& node) override {
        _left = node.rotate();
        // The remainder lies from -180 to 180 and so gives the short way: from 350 to 10 it is 20,
        // not -340. The turn then counts from -10 up to 10.
        _way = _relative ? _goal : std::remainder(_goal - _left, 360);
        _end = _relative ? _left + _goal : _goal;
    }

    void seek(Run& run, double time, bool last) override {
        // As in `Move::seek`, turns made by others take the end along.
        _end += run.node->rotate() - _left;
        _left = _end - _way * (1 - progress(time, last));
        run.node->rotate(_left);
    }

private:
    double _left = 0;
    double _end = 0;
    double _way = 0;
    double _goal;
    bool _relative;
};

}  // namespace

Step moveTo(double seconds, Point end) {
    return makeStep<Move<Straight>>(seconds, end, false, Straight{});
}

Step moveBy(double seconds, Point offset) {
    return makeStep<Move<Straight>>(seconds, offset, true, Straight{});
}

Step jumpTo(double seconds, Point end, double height, int jumps) {
    return makeStep<Move<Jump>>(seconds, end, false, Jump{height, jumps});
}

Step jumpBy(double seconds, Point offset, double height, int jumps) {
    return makeStep<Move<Jump>>(seconds, offset, true, Jump{height, jumps});
}

Step sinTo(double seconds, Point end, double amplitude, double waves) {
    return makeStep<Move<Sine>>(seconds, end, false, Sine{amplitude, waves});
}

Step sinBy(double seconds, Point offset, double amplitude, double waves) {
    return makeStep<Move<Sine>>(seconds, offset, true, Sine{amplitude, waves});
}

Step moveOval(double seconds, Point centre, double rx, double ry, bool clockwise,
              double startAngle) {
    return makeStep<Follow>(seconds, [=](double t) {
        // Angles grow counter-clockwise, hence the minus. From 0 degrees, a quarter of the time
        // counter-clockwise gives 90 degrees, the point `ry` from the centre along y.
        const double angle = radians(startAngle + (clockwise ? -360 : 360) * t);
        return centre + Point{rx * std::cos(angle), ry * std::sin(angle)};
    });
}

Step A::actionBezierTo(const Bezier& curve) {
    return makeStep<Follow>(curve.time, [curve](double t) {
        const double u = 1 - t;
        // The four weights add up to 1. Halfway they are 1/8, 3/8, 3/8 and 1/8; at 0 the start
        // alone counts, and at 1 the end.
        return curve.startPosition * (u * u * u) + curve.controlPoint1 * (3 * u * u * t) +
               curve.controlPoint2 * (3 * u * t * t) + curve.endPosition * (t * t * t);
    });
}

Step rotateTo(double seconds, double angle) {
    return makeStep<Turn>(seconds, angle, false);
}

Step rotateBy(double seconds, double angle) {
    return makeStep<Turn>(seconds, angle, true);
}

}  // namespace daytrip
