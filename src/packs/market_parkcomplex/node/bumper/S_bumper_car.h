#pragma once

#include "host/world/StaticNode.h"
#include "packs/market_parkcomplex/node/bumper/ArenaBody.h"

namespace daytrip::parkcomplex {

class S_bumper_car_area;

/// A bumper car with a seat for one role. It drives towards the finger that holds it.
class S_bumper_car final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bumper_car";

    S_bumper_car(const Params& params, S_bumper_car_area& area);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

    /// It has met another car: it bounces, and its driver gasps.
    void collisionEvent();

    ArenaBody _body;

private:
    void drive(Point finger);

    Ref<S_bumper_car_area> _area;
    ActionHandle _bounce;
};

}  // namespace daytrip::parkcomplex
