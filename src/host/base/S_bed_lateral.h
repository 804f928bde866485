#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A bed seen from its foot, in which sleepers of any height lie with their heads on the pillow.
class S_bed_lateral : public StaticNode {
public:
    explicit S_bed_lateral(const Params& params);

    /// How far a sleeper that has been placed must move to have its mouth on `_sleepMouthPos`.
    Point getRoleOffset(Movable& node) const;

protected:
    Point _sleepMouthPos;
};

}  // namespace daytrip
