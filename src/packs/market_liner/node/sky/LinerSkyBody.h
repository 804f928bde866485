#pragma once

#include "packs/market_liner/layer/MainLayer.h"
#include "packs/market_liner/node/world/S_liner.h"

namespace daytrip::liner {

/// What the liner's sun and moon do differently. They belong to the background, so they have no
/// place of their own to save, and the ship often hides them.
template <class Body>
class LinerSkyBody : public Body {
public:
    explicit LinerSkyBody(const Params& params) : Body(params) { this->_savesPosition = false; }

    bool canBeTouch(Point world) const override { return !mainLayer()._liner->isSolidAt(world); }

private:
    void handOver() override {
        this->partner().enter();
        this->changeTime();
    }
};

}  // namespace daytrip::liner
