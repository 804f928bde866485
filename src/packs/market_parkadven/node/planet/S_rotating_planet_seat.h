#pragma once

#include <array>

#include "engine/scene/Particles.h"
#include "host/util/LampEffects.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// A chair of the planet ride, for one role. While the ride stands it is the handle by which the
/// child turns the ring.
class S_rotating_planet_seat final : public StaticNode {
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
    void onExitTransitionStart() override;

    void openLight();
    void closeLight();
    /// Shows the speed lines of a chair that flies to the right (1) or to the left (-1).
    void openSpeedParticle(int dir);
    void closeSpeedParticle();
    void roleStartHappy();
    void roleStopHappy();

private:
    enum Status { Empty = 0, Occupied = 1 };

    void strapIn(Role& role);
    void partNodeFall(Role& role);
    void handrailEvent(bool haveRole);
    void setHandrail(bool haveRole);
    void clickFeedback();

    Ref<Role> _role;
    Ref<Sprite> _handrail;
    Bulbs _lightTb;
    std::array<Ref<Particles>, 2> _speedPaTb;
    bool _isOpenParticle = false;
    ActionHandle _clickAct;
    double _touchPx = 0;
    double _startTime = 0;
};

}  // namespace daytrip::parkadven
