#pragma once

#include <array>

#include <functional>

#include "engine/scene/Particles.h"
#include "packs/common/DragRecord.h"
#include "packs/common/Facility.h"
#include "packs/common/Ramp.h"
#include "packs/common/TouchStretch.h"
#include "packs/market_parkcomplex/node/flowercar/Parasol.h"

namespace daytrip::parkcomplex {

/// The parade float. A tap sends it to and fro, scattering flowers, while two roles dance on it;
/// it can also be pushed and flung. Small things and babies ride on its platform.
class S_flowercar final : public Facility {
public:
    static constexpr std::string_view TAG = "S_flowercar";

    explicit S_flowercar(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void nodeTouchBegan(Movable& node) override;
    void onExitTransitionStart() override;

    void turnOn();
    void turnOff();
    void judgeWork() { _isOpen ? turnOff() : turnOn(); }

    // The ride's cells of the touch-area map
    void insertTouchTab(Item& node) const { kTouchCells.insertTouchTab(node); }
    void childInsertTouchTab(Node& node) const { kTouchCells.childInsertTouchTab(node); }

private:
    static constexpr TouchStretch kTouchCells{.first = 58, .last = 98};

    /// One run to the bound ahead.
    struct Leg {
        double _startMovePx;
        double _moveDis1;  ///< To the bound, with its sign.
        double _dt = 0;
    };

    // Looks and sound
    void setOpen(bool open);
    void openShipAct();
    void stopShipAct();
    void openFlowerParticle();
    void closeFlowerParticle();
    void spinFlowers(double degrees);
    void feedBackAct();
    void playEffect();
    void stopEffect();
    void openDelayStopEffect();
    void closeDelayStopEffect();

    // Motion
    void changeSpeed();
    void changeSpeedEvent(double time = 2, double endSpeed = 0, Ramp::Kind easing = Ramp::Quad,
                          std::function<void()> completion = {});
    void resetSpeed(double time, double speed);
    void openUpdate();
    void closeUpdate();
    void halt();
    void judgeDir();
    void updateEvent(double dt);
    void coast(double dt);
    void runLeg(double dt);
    void fling();

    // Passengers
    void restoreDancers();
    bool seatDancer(Role& role, double x);
    void putOnPlatform(Movable& node, Point pos, const Rect& box);
    /// Places the node on the car and files all that the car carries under its cells again.
    void takeAboard(Movable& node, Point pos);
    void partNodeFall(Role& role);
    void setSeatConfig(std::size_t index, Role* role);
    void updateSeatStatus();
    void roleFeedbackAct(Role& role, double wait);
    int getRandomDanceId();
    static void openDetect(Movable& node);
    static void closeRoleDetect(Role& role);
    static void openRoleDetect(Role& role);

    int _dir = 1;
    double _speed = 0;
    bool _isResetSpeed = false;  ///< It is coasting.
    bool _canTouch = true;       ///< False while it moves by itself.
    std::optional<Leg> _leg;
    Ramp _ramp;
    Ref<Node> _rampNode;

    DragRecord _dragRecord;
    double _fingerX = 0;
    double _fingerTravel = 0;
    double _sampleTime = 0;

    std::array<Ref<Role>, 2> _seats;
    std::vector<int> _danceIdTb;

    Parasol _parasol;
    std::vector<Ref<Sprite>> _flowerTb;
    std::vector<Ref<Particles>> _flowerPaTb;
    ActionHandle _bounce;
    SoundHandle _moveEffect;
    Ref<Node> _soundTimer;
};

}  // namespace daytrip::parkcomplex
