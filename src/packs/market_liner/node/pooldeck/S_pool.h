#pragma once

#include "host/world/StaticNode.h"
#include "packs/market_liner/game_init.h"

namespace daytrip::liner {

/// The swimming pool. Roles stand in it, things bob on it, and rain makes rings on its water.
class S_pool final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_pool";

    explicit S_pool(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;

    void poolBgWeatherVariationEvent(WeatherType type);

private:
    void loadRainRing();

    ActionHandle _rainAct;
};

}  // namespace daytrip::liner
