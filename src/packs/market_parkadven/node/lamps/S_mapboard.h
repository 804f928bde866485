#pragma once

#include <array>

#include "host/util/LampEffects.h"
#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The park map, framed by lamps that chase or twinkle. A tap puts them out, and the next one
/// lights them in the other way.
class S_mapboard final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_mapboard";

    explicit S_mapboard(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch&) override {}
    void onTouchEnded2(const Touch&) override {}
    void onExitTransitionStart() override { saveState(); }

private:
    enum Status { Marquee = 1, Twinkle = 2 };

    void loadLight(Node& board);
    void touchEvent();
    void horseAction();
    void stopHorseAction();
    void lampTwinkleAction(const Bulbs& column, std::size_t index);
    void saveState();

    bool _isOpen;
    std::array<Bulbs, 2> _lampTb;  ///< The left column and the right one.
    ActionHandle _horseAct;
};

}  // namespace daytrip::parkadven
