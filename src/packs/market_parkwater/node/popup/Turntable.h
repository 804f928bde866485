#pragma once

#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

class TurntableHole;

/// The turning pond. Once it has been fished empty it fills again, turns faster and gives more
/// time.
class Turntable final : public Piece {
public:
    explicit Turntable(FishingPopup& main, int level = 1) : Piece(main), _level(level) {}

    void onRender() override;
    /// Starts the next level if the last fish has gone and there is time left.
    void loadNextFishs();

private:
    void loadTurntableHole();
    void rotateAction();
    void stopRotateAction() { _actionRotateBy.stop(); }
    void changeLevel();
    void loadTimeIcon();
    static void loadGiftLight(Node& node);
    void addTime();
    void addTimeBar();
    void loadFishs();

    int _level;
    std::vector<Ref<TurntableHole>> _holes;
    ActionHandle _actionRotateBy;
};

}  // namespace daytrip::parkwater
