#pragma once

#include "packs/market_parkwater/node/ScoreDigits.h"
#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

/// Counts the fish that have landed in the barrel.
class ScorePanel final : public Piece {
public:
    using Piece::Piece;

    void onRender() override;
    void add(int num = 1);

    int _score = 0;

private:
    void loadDisplay();
    void setScore();

    Ref<ScoreDigits> _digits;
};

}  // namespace daytrip::parkwater
