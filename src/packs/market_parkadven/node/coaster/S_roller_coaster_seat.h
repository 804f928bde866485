#pragma once

#include "packs/market_parkadven/node/RideSeat.h"

namespace daytrip::parkadven {

class S_roller_coaster;

/// A car of the roller coaster, for one role, who is made small enough to fit. While the ride
/// stands it is the handle by which the child pushes both cars along the track.
class S_roller_coaster_seat final : public RideSeat {
public:
    static constexpr std::string_view TAG = "S_roller_coaster_seat";

    S_roller_coaster_seat(const Params& params, S_roller_coaster& belong);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

    /// A locked car takes no touches, and neither does its rider.
    void lock(bool locked);
    void wheelMoveEvent(double carSpeed);

    const int _index;  ///< Its start index on the track.
    Point _nowPos;     ///< Its point on the track.

private:
    void loadPanelMask();
    void handrailEvent(bool haveRole);
    void setHandrail(bool haveRole);
    void clickFeedback();

    Ref<S_roller_coaster> _belong;
    double _roleSize;
    Ref<Item> _panelMask;
    Ref<Sprite> _handrail;
    std::vector<Ref<Sprite>> _wheelTb;
    ActionHandle _clickAct;
    double _startTime = 0;
};

}  // namespace daytrip::parkadven
