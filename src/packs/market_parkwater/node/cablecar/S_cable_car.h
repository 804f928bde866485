#pragma once

#include "host/base/S_base_cable_car.h"

namespace daytrip::parkwater {

/// The water park's cable car, with a swaying string of shells.
class S_cable_car final : public S_base_cable_car {
public:
    explicit S_cable_car(const Params& params);

    void onRender() override;

private:
    void loadShadow() override;
    void loadFlower();
    bool judgeCondition(const Movable& node, Point pos) const override;
    void changeSceneBefore() override;
};

}  // namespace daytrip::parkwater
