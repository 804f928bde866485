#pragma once

#include "packs/market_liner/node/tanks/Tank.h"

namespace daytrip::liner {

/// The wide fish tank over the bed, with a ledge below its glass. What does not float falls to its
/// bottom, trailing bubbles.
class S_fish_tank final : public Tank {
public:
    static constexpr std::string_view TAG = "S_fish_tank";

    explicit S_fish_tank(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

private:
    bool isAfloat(const Movable& node) const override;
    void placeToInternal(Movable& node, Point pos);
    void fallDowAct(Movable& node, Point endPos);
    static double getDownTimeByDis(double dis);
};

}  // namespace daytrip::liner
