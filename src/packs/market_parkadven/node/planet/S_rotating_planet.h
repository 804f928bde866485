#pragma once

#include <span>

#include "host/util/LampEffects.h"
#include "packs/common/DragRecord.h"
#include "packs/common/Facility.h"
#include "packs/common/Ramp.h"
#include "packs/common/TouchStretch.h"

namespace daytrip::parkadven {

class S_rotating_planet_rope;

/// The swing ride: five chairs circle a pillar under a planet, flying outward the faster it goes.
/// While it stands, the child can turn the ring of chairs by any seat and fling it.
class S_rotating_planet final : public PoweredRide {
public:
    static constexpr std::string_view TAG = "S_rotating_planet";

    explicit S_rotating_planet(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    void turnOn() override;
    void turnOff() override;
    void turnOff(double totalTime);
    void changeSpeed() override;

    // A finger on a seat
    void touchBeganEvent();
    /// `offset` is in degrees of the ring, `duration` the seconds since the last report.
    void touchMoveEvent(double offset, double duration);
    void touchEndEvent();

    // The ride's cells of the touch-area map
    void insertTouchTab(Item& node) const { kTouchCells.insertTouchTab(node); }
    void childInsertTouchTab(Node& node) const { kTouchCells.childInsertTouchTab(node); }
    /// Files the ride's parts, then each rope and its seat, with whoever rides there now.
    void changeTouchTb();

    static constexpr double kMaxTiltAngle = 30;

    // The flat ellipse on which the ropes hang, in the world root's space once it is built.
    Point _center;
    const double _longA;
    const double _shortB;
    const double _scaleStart;  ///< Of a rope at the front.
    const double _scaleEnd;    ///< Of a rope at the back.
    double _tiltAngle = 0;     ///< How far the chairs fly outward, in degrees.

private:
    static constexpr TouchStretch kTouchCells{.first = 140, .last = 181};

    daytrip::S_base_ctr& controller() const override;

    Bulbs loadLightRing(int id, std::span<const Point> places);
    void loadChairTab();
    void changeStateOfChair(double degrees);
    void openUpdate();
    void closeUpdate() { stopUpdate(); }
    void changeSpeedEvent(double totalTime, double endSpeed, double endTilt,
                          std::function<void()> callBack = {});
    void openChangeSpeedUpdate(double endTilt, std::function<void()> callBack);
    void showSpeedLines();
    void stopChangeSpeedUpdate() { _changeSpeedNode->stopUpdate(); }
    void resetSpeed(double totalTime, double speed);
    void resetSpeedOver();
    void openSeatTouch();
    void closeSeatTouch();
    void openAllLight();
    void closeAllLight();
    void saveState();

    double _initAngle;
    const double _angleStep;
    double _speed = 0;           ///< Positive moves the front chairs to the right.
    bool _isResetSpeed = false;  ///< It is slowing to a halt.
    Ramp _ramp;
    Ref<Node> _changeSpeedNode;
    std::vector<Ref<S_rotating_planet_rope>> _chairTab;
    Bulbs _lightUpTb;
    Bulbs _lightDownTb;
    DragRecord _dragRecord;
};

}  // namespace daytrip::parkadven
