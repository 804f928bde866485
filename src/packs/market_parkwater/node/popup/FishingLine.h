#pragma once

#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

/// The line from the rod's tip, where the node is, to the hook.
class FishingLine final : public Piece {
public:
    using Piece::Piece;

    void onRender() override;
    /// Turns and stretches the line to the hook.
    void fixedUpdate();
    /// The direction from one point to another, counter-clockwise from +x; up if they coincide.
    static double getAngle(Point from, Point to);

private:
    Ref<Sprite> _rope;
};

}  // namespace daytrip::parkwater
