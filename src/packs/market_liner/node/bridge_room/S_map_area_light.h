#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The lamp at the top of the chart cabinet.
class S_map_area_light final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_map_area_light";

    explicit S_map_area_light(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;

    void openLight();
    void closeLight();

private:
    enum Status { Lit = 1, Dark = 2 };

    void changeStatus(Status status) { setNodeStatus(status); }

    Ref<Sprite> _light;
};

}  // namespace daytrip::liner
