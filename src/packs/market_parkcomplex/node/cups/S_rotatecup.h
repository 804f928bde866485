#pragma once

#include "packs/common/Facility.h"
#include "packs/common/Ramp.h"

namespace daytrip::parkcomplex {

class S_rotatecup_seat;

/// Four teacups that circle a teapot, as fast as their control stand says. Whoever is dropped over
/// the ride gets the nearest empty cup.
class S_rotatecup final : public PoweredRide {
public:
    static constexpr std::string_view TAG = "S_rotatecup";

    explicit S_rotatecup(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    void turnOn() override;
    void turnOff() override;
    void changeSpeed() override;

private:
    S_base_ctr& controller() const override;
    std::vector<S_rotatecup_seat*> seats() const;
    void rampTo(double speed);
    void run();
    void turn(double seconds);
    void placeChairs();

    double _turn;  ///< Where the first cup is on its round, in degrees.
    Ramp _speed;   ///< In degrees a second.
    Ref<Sprite> _teapot;
};

}  // namespace daytrip::parkcomplex
