#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "packs/market_parkwater/node/popup/Piece.h"

namespace daytrip::parkwater {

class Fish;

/// The rod. It pulses in its basket until it is touched, and then follows the finger. A fish with
/// an open mouth at the hook bites, and drops off over the barrel.
class FishingRod final : public Piece {
public:
    using Piece::Piece;

    void onRender() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Where the line starts, on the screen.
    Point tip() const;
    /// A fish asks to bite; only while the rod is held and empty.
    void autoGoFishing(Fish& fish);

    /// Puts the rod back into the basket.
    void placeBasket();
    /// `placeBasket`, if the rod is close to it.
    void checkBasket();
    /// Carries the rod a little to the right by itself, and lets its fish go.
    void fishMoveToBarrel();

    Ref<Fish> _fish;
    bool _isOnTouch = false;
    Body _rigidBody;

private:
    void loadGuide();
    void endGuide();
    void pickUp();
    void addMouseJoint();
    void pullTo(Point finger, double highest);
    bool goFishing();
    /// Hooks the fish if its mouth is open and near `fishHookPos`, by default the hook's point.
    bool fishing(Fish& fish, std::optional<Point> fishHookPos = {});
    void checkBarrel();
    void placeFishToBarrel() { releaseFish(); }
    void releaseFish();
    void fishingEnd();
    void barrelGuide();

    bool _isGuide = true;
    bool _barrelGuide = true;
    Ref<Sprite> _showBody;
    ActionHandle _barrelGuideAct;
    ActionHandle _carryAct;
    Joint _joint;
};

}  // namespace daytrip::parkwater
