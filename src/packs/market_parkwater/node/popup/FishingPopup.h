#pragma once

#include "engine/audio/SoundHandle.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Sprite.h"

namespace daytrip::parkwater {

class Barrel;
class Basket;
class Fish;
class FishHook;
class FishingLine;
class FishingRod;
class Hook;
class ScorePanel;
class TimeBar;
class Turntable;

/// The fishing game: a pond that slides down over the park. Its pieces find each other here, and
/// while it is open its space is the screen's.
class FishingPopup final : public Node {
public:
    void onRender() override;
    bool onTouchBegan(const Touch&) override { return true; }

    /// Slides in and starts the clock.
    void enter();
    /// Hands the score to the machine and slides away.
    void quit();

    /// Shows the red warning of the last seconds, unless it shows.
    void loadRed();
    void clearRed();

    Ref<Turntable> _turntable;
    std::vector<Ref<Fish>> _turnTableFishes;
    std::vector<Ref<Fish>> _basketFishes;  ///< Those that have been caught, oldest first.
    Ref<FishingRod> _fishingRod;
    Ref<FishHook> _fishHook;
    Ref<Hook> _hook;
    Ref<FishingLine> _fishingLine;
    Ref<Barrel> _barrel;
    Ref<Basket> _basket;
    Ref<ScorePanel> _scorePanel;
    Ref<TimeBar> _timeBar;

    PhysicsWorld _world{{0, -3000}};
    Body _edge;

private:
    template <class Piece>
    Piece& addPiece(Node& parent, Point position, double z);
    void loadPieces();
    void loadPhysics();
    void stepPhysics(double seconds);
    void close();

    Body _hookBody;
    Ref<Sprite> _red;
    SoundHandle _redSound;
    bool _hasQuit = false;
};

}  // namespace daytrip::parkwater
