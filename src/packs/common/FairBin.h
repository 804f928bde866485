#pragma once

#include "host/base/S_baseDustbin.h"

namespace daytrip {

/// The bin of a park with rides. A thing jumps into the half over which it was let go, and sinks
/// behind the bin's front.
class FairBin : public S_baseDustbin {
public:
    /// `leftMouth` is where things go in on the left half, as a share of the bin's width.
    FairBin(const Params& params, double leftMouth)
        : S_baseDustbin(params), _leftMouth(leftMouth) {}

    void drop(Movable& node) override;
    /// The same from a drop point in the bin's space.
    void drop(Movable& node, Point nodePos);
    void createParticle() override;

protected:
    bool canSwallow(const Movable& node) const override;

private:
    double _leftMouth;
    Point _mouth;  ///< Of the throw that is ending.
};

}  // namespace daytrip
