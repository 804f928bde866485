#pragma once

#include "host/base/S_baseDustbin.h"

namespace daytrip::liner {

/// What the liner's two bins share: which things fit, and the throw.
class Bin : public S_baseDustbin {
public:
    /// A thrown item ends `mouthY` above the bin's foot.
    Bin(const Params& params, double mouthY);

    bool staticJudgeNode(Movable& node) override;
    void drop(Movable& node) override;

protected:
    bool canSwallow(const Movable& node) const override;

private:
    double _mouthY;
};

}  // namespace daytrip::liner
