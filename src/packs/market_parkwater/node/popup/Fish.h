#pragma once

#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

/// A fish of the game. It gapes and shuts its mouth in its hole until it is hooked, and ends up
/// smiling in the barrel.
class Fish final : public Piece {
public:
    /// `tag` is its kind, 1 to 5; `angle` that of its hole.
    Fish(FishingPopup& main, int tag, double angle);

    void onRender() override;

    /// On the screen.
    Point getMouthPositions() const;
    /// Hangs itself by its mouth on the hook's point.
    void goFishing(Node& newParent);
    /// Flies into the barrel from a point of the pop-up.
    void moveToBarrel(Point pos);

    bool _isOpenMouth = false;

private:
    enum Look { Closed = 1, Open = 2, InBarrel = 3 };

    void showLook(Look look);
    void openMouth();
    void closeMouth();
    void checkFishingRod();
    Point getPositionOnHook() const;
    static Point getFishInBarrelPosition();
    void landInBarrel(Point spot);
    void limitFishNumInBarrel();

    int _tag;
    double _initAngle;
    Ref<Sprite> _fish;
    ActionHandle _checkFishingRod;
};

}  // namespace daytrip::parkwater
