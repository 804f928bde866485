#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The rock under the cable car, on which roles and things stand while they wait.
class S_cable_car_stair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_cable_car_stair";

    explicit S_cable_car_stair(const Params& params);

    bool staticJudgeNode(Movable& node) override;
    void feedback() override;
};

}  // namespace daytrip::parkwater
