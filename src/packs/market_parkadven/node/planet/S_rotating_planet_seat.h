#pragma once

#include "host/util/LampEffects.h"
#include "packs/market_parkadven/node/RideSeat.h"

namespace daytrip::parkadven {

/// A chair of the planet ride, for one role. While the ride stands it is the handle by which the
/// child turns the ring.
class S_rotating_planet_seat final : public RideSeat {
public:
    static constexpr std::string_view TAG = "S_rotating_planet_seat";

    explicit S_rotating_planet_seat(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

    void openLight();
    void closeLight();

private:
    void strapIn(Role& role);
    void partNodeFall(Role& role);
    void handrailEvent(bool haveRole);
    void setHandrail(bool haveRole);
    void clickFeedback();

    Ref<Sprite> _handrail;
    Bulbs _lightTb;
    ActionHandle _clickAct;
    double _touchPx = 0;
    double _startTime = 0;
};

}  // namespace daytrip::parkadven
