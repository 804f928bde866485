#pragma once

#include <deque>

namespace daytrip {

/// The last moves of a finger that pushes a ride, from which a fling takes its speed.
class DragRecord {
public:
    void clear() { _moves.clear(); }
    void add(double seconds, double offset);
    double totalSeconds() const;
    double totalOffset() const;

private:
    struct Move {
        double seconds;
        double offset;
    };

    std::deque<Move> _moves;
};

}  // namespace daytrip
