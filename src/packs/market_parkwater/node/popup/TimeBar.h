#pragma once

#include "engine/scene/ProgressBar.h"
#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

/// The game's minute: an alarm clock rides down on a shrinking bar, rings, and ends the game.
class TimeBar final : public Piece {
public:
    using Piece::Piece;

    void onRender() override;
    /// Starts the count.
    void openScheduleUpdate();
    /// Holds the count and the clock's wobble.
    void pause();
    void resume();
    /// Sets the seconds that remain, and shows them.
    void setTime(double seconds);

    const double _totalTime = 60;
    double _time = _totalTime;
    bool _isGameOver = false;
    bool _isGamePause = false;

private:
    void clockAction();
    void countTime();
    void ring();

    Ref<ProgressBar> _bar;
    Ref<Sprite> _clock;
};

}  // namespace daytrip::parkwater
