#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The arcade's joystick. While it is pushed, the screen zooms in on the miniature's car and the
/// car runs the way of the push; let go, both spring back.
class S_game_machine_rocker final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_game_machine_rocker";

    explicit S_game_machine_rocker(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override { _canTouch = true; }
    bool canBeTouch(Point) const override { return _canTouch; }
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    void rotateRocker(Point offset);
    /// 1 for a full pull towards the child, -1 for a full push away.
    static double getRockerValue(Point ePos, Point sPos);
    void shaftChange(double value);
    void ballChange(double value);
    void ballChangeY(double value);
    void revocerRocker();
    void openFocusTimer();
    void closeFocusTimer();
    void moveFocus();
    void playWorkSnd();
    void stopPlayWorkSnd();

    bool _canTouch = false;
    std::optional<Point> _offset;           ///< The push, once the finger has moved.
    int _dir = 0;                           ///< The side of the last tilt; 0 before the first.
    std::optional<SoundHandle> _workSound;  ///< Set while the sound counts as playing.
    ActionHandle _workSoundTimer;
    ActionHandle _focusTimer;
    ActionHandle _zoomOutAct;
    Ref<Sprite> _shaft;
    Ref<Sprite> _ball;
};

}  // namespace daytrip::parkadven
