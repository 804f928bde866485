#pragma once

#include "host/base/S_base_cable_car.h"

namespace daytrip::parkadven {

/// The adventure park's cable car.
class S_cable_car final : public S_base_cable_car {
public:
    explicit S_cable_car(const Params& params);

    void onRender() override;

private:
    bool judgeCondition(const Movable& node, Point pos) const override;
};

}  // namespace daytrip::parkadven
