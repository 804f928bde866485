#pragma once

#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

/// The float and hook at the end of the line, hidden while a fish hangs there.
class Hook final : public Piece {
public:
    using Piece::Piece;

    void onRender() override;
    void goFishing() { hide(); }
    void releaseFish() { show(); }
};

}  // namespace daytrip::parkwater
