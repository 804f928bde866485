#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The four steps up to the cable car. Roles and things stand on them, unless the car takes them.
class S_cable_car_stair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_cable_car_stair";

    explicit S_cable_car_stair(const Params& params);

    void onRender() override;
    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    void feedback() override;
};

}  // namespace daytrip::parkadven
