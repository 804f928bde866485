#pragma once

#include <array>

#include "engine/scene/Particles.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// A seat of a fast ride: it holds one role, who cheers when asked, and trails speed lines.
class RideSeat : public StaticNode {
public:
    explicit RideSeat(const Params& params);

    void onExitTransitionStart() override;

    /// Shows the speed lines of a seat that goes forwards (1) or backwards (-1).
    void openSpeedParticle(int dir);
    void closeSpeedParticle();
    void roleStartHappy();
    void roleStopHappy();

protected:
    enum Status { Empty = 0, Occupied = 1 };

    /// `facing` is 1 when going forwards is to the seat's own right, else -1.
    void loadSpeedParticles(Point place, int facing);
    /// The rider lets go of what it carries and is offered nothing until `letOut`.
    void takeIn(Role& role);
    void letOut(Role& role);

    Ref<Role> _role;

private:
    std::array<Ref<Particles>, 2> _speedPaTb;
    bool _isOpenParticle = false;
};

}  // namespace daytrip::parkadven
