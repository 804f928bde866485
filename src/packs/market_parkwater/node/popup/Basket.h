#pragma once

#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

/// The basket in which the rod waits for the first touch.
class Basket final : public Piece {
public:
    using Piece::Piece;

    void onRender() override;
};

}  // namespace daytrip::parkwater
