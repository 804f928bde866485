#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

class S_swimmingpool;

/// What the slide and the springboard share: they stand in the pool and send their riders into it.
class PoolRide : public StaticNode {
protected:
    explicit PoolRide(const Params& params);

    /// Where a rider will be once it is in the water, in the pool's space.
    struct Landing {
        Point pos;
        std::optional<double> z;
    };

    S_swimmingpool& pool() const;
    Point toPool(Point own) const;
    /// Saves the rider in the pool at once, so that it is found there if the park is left while it
    /// is on its way.
    void processingData(Movable& rider, const Landing& landing) const;
    /// Puts the rider into the pool with a dip, a splash and rings on the water.
    void splashDown(Movable& rider, const Landing& landing, double hop) const;

    /// Raises or lowers a landing point to suit the rider's height.
    static Point adjustSlidePos(Movable& rider, Point point);
    /// While this is set the rider can be neither lifted nor handed anything.
    static void setIgnoreDetct(Movable& rider, bool ignore);
    /// Head, arms and legs swing as in a jump.
    static void swingLimbs(Role& role);
};

}  // namespace daytrip::parkwater
