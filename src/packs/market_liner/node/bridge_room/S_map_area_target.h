#pragma once

#include "host/item/Partners.h"
#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The target behind the chart. A boomerang dropped with its tip on it takes off.
class S_map_area_target final : public StaticNode, public BoomerangTarget {
public:
    static constexpr std::string_view TAG = "S_map_area_target";

    explicit S_map_area_target(const Params& params);

    bool staticJudgeNode(Movable& node) override;
    void rightAct() override;
};

}  // namespace daytrip::liner
