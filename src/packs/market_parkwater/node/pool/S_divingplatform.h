#pragma once

#include "packs/market_parkwater/node/pool/PoolRide.h"

namespace daytrip::parkwater {

/// The springboard. A role dropped on it bounces once and dives into the pool.
class S_divingplatform final : public PoolRide {
public:
    static constexpr std::string_view TAG = "S_divingplatform";

    explicit S_divingplatform(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    void jumpDown(Role& role);
    void pushOff(Role& role);
    void platformAction();
    static void roleJump(Role& role) { swingLimbs(role); }
    static double judegezNum(Point own);

    Ref<Sprite> _platform;
};

}  // namespace daytrip::parkwater
