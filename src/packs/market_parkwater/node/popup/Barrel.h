#pragma once

#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

/// The barrel that the caught fish lie in.
class Barrel final : public Piece {
public:
    using Piece::Piece;

    void onRender() override;
    /// Bounces as a fish lands.
    void barrelAction();
};

}  // namespace daytrip::parkwater
