#pragma once

#include <array>

#include "packs/common/DragRecord.h"
#include "packs/common/Facility.h"
#include "packs/common/Ramp.h"
#include "packs/common/TouchStretch.h"
#include "packs/market_parkadven/node/coaster/PathConfig.h"

namespace daytrip::parkadven {

class LightBlock;
class S_roller_coaster_seat;
class S_roller_coaster_windmill;

/// The roller coaster: two cars run round the inside of a loop and light its lamps as they pass.
/// While it stands, the child can push the cars along and fling them.
///
/// With `autoMove` it is the arcade's miniature: one car, moved by the joystick alone, and nothing
/// saved. Speeds are in track rows a step.
class S_roller_coaster final : public PoweredRide {
public:
    static constexpr std::string_view TAG = "S_roller_coaster";

    explicit S_roller_coaster(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    void onExitTransitionStart() override;

    void turnOn() override;
    void turnOff() override;
    void changeSpeed() override;

    /// Where the thing with this start index (1 to 98) is once its group has advanced by
    /// `variation` rows (1 to `kLapRows`). The point lies between two rows; the angle is the
    /// earlier row's.
    static PathRow getPathPos(int startIndex, double variation);

    // A finger on a car, or the joystick
    void touchBeganEvent();
    /// Moves the cars by the part of `offsetP` that lies along the track at `car` (else the first).
    void touchMoveEvent(Point offsetP, const S_roller_coaster_seat* car = nullptr,
                        double durationTime = 0);
    void touchEndEvent();
    void stopAutoMove() { closeUpdate(); }

    /// Keeps the scale of the rider who has got into the car with this tag.
    void setRoleSize(int tag, double size);

    // The ride's cells of the touch-area map
    void insertTouchTab(Item& node) const { kTouchCells.insertTouchTab(node); }
    void childInsertTouchTab(Node& node) const { kTouchCells.childInsertTouchTab(node); }
    /// Files the ride's parts, then each car with whoever rides in it now. The miniature files
    /// nothing.
    void changeTouchTb();

    const bool _autoMove;
    bool _isControl = false;  ///< The joystick is driving it.
    double _speed = 0;
    double _blockSpeed = 0;
    double _carVariation;  ///< How far the cars have come, 1 to `kLapRows`.
    double _blockVariation;
    std::vector<Ref<S_roller_coaster_seat>> _carTb;
    std::vector<Ref<LightBlock>> _blockTb;
    std::vector<Ref<S_roller_coaster_windmill>> _windmillTb;

private:
    static constexpr TouchStretch kTouchCells{.first = 92, .last = 134};

    daytrip::S_base_ctr& controller() const override;

    // Building and saving
    void loadMoveNode();
    void loadBlock();
    void loadCarTb();
    void saveState();
    LightBlock& block(int number) const;

    // Motion
    void openUpdate();
    void closeUpdate();
    void updateEvent();
    void carMoveEvent(double speed);
    void carWheelEvent(double speed);
    void blockMoveEvent();
    static void judgeCarZorder(S_roller_coaster_seat& car);
    void judgeBlockOpen(const S_roller_coaster_seat& car, int dir);
    void judgeWindmillOpen(Point point, double speed);

    // Speed
    void resumeRide();
    void run();
    void changeSpeedEvent(double totalTime, double endSpeed, double blockEndSpeed,
                          Ramp::Kind easingFn, std::function<void()> callBack = {});
    void openChangeSpeedUpdate(std::function<void(double)> callBack);
    void stopChangeSpeedUpdate();
    void showSpeedLines(double speed);
    void resetSpeed(double totalTime, double speed);
    void resetSpeedOver();
    void openSeatTouch();
    void closeSeatTouch();
    void openBlockScroll();
    void closeBlockScroll();
    void scrollBlockColors();

    std::vector<int> _carOpenClockTb;  ///< For each car, the number of the block that it lit last.
    std::array<double, 2> _roleSizeTb;
    bool _openUpdate = false;
    bool _openChangeSpeedUpdate = false;
    bool _isResetSpeed = false;  ///< It is slowing to a halt.
    Ramp _ramp;
    Ref<Node> _changeSpeedNode;
    ActionHandle _blockScrollAct;
    DragRecord _dragRecord;
};

}  // namespace daytrip::parkadven
