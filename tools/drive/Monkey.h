#pragma once

#include <array>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace daytrip {

class Driver;

/// Plays at random with three fingers, like a small child: taps, drags things onto other things,
/// holds them against the edge, scrolls, and lets go half-way. It keeps off the back button.
class Monkey {
public:
    Monkey(Driver& driver, Random& random) : _driver(driver), _random(random) {}

    void play(double seconds);

private:
    struct Finger {
        bool isDown = false;
        int stepsLeft = 0;  ///< Until it arrives, or until it next comes down.
        int holdSteps = 0;  ///< How long it then stays down.
        Point point;
        Point goal;
    };

    void step(int number);
    void begin(int number);
    void aim(Finger& finger, const std::vector<Node*>& inView);
    std::vector<Node*> touchablesInView() const;
    Point pointOn(const Node& node);
    Point anywhere();
    bool chance(double share) { return _random.real(0, 1) < share; }

    Driver& _driver;
    Random& _random;
    std::array<Finger, 3> _fingers;
    int _heading = 1;  ///< Scrolls tend this way, so that the whole place gets its turn.
};

}  // namespace daytrip
