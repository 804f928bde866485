#pragma once

#include "packs/market_parkwater/node/popup/FishingPopup.h"
#include "packs/market_parkwater/node/popup/Hook.h"

namespace daytrip::parkwater {

/// The unseen point at which a caught fish hangs.
class FishHook final : public Piece {
public:
    using Piece::Piece;

    void updateFishHook() { p(_main._hook->point()); }
};

}  // namespace daytrip::parkwater
