#pragma once

#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

class Fish;

/// One of the turntable's six holes, with a fish in it until that is caught.
class TurntableHole final : public Piece {
public:
    TurntableHole(FishingPopup& main, double angle) : Piece(main), _angle(angle) {}

    void onRender() override;
    /// Puts a fish of any kind into the hole.
    Fish& loadFish();

private:
    double _angle;
};

}  // namespace daytrip::parkwater
