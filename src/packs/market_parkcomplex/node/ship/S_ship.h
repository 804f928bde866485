#pragma once

#include <array>
#include <functional>

#include "packs/common/Facility.h"
#include "packs/common/Ramp.h"
#include "packs/common/TouchStretch.h"

namespace daytrip::parkcomplex {

/// The pirate ship, which swings two cheering riders and whatever stands on its deck. Its speed is
/// how far it swings.
class S_ship final : public PoweredRide {
public:
    static constexpr std::string_view TAG = "S_ship";

    explicit S_ship(const Params& params);

    void onRender() override;
    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void nodeTouchBegan(Movable& node) override;
    void onExitTransitionStart() override;

    void turnOn() override;
    void turnOff() override;
    void changeSpeed() override;

    // The ride's cells of the touch-area map
    void insertTouchTab(Item& node) const { kTouchCells.insertTouchTab(node); }
    void childInsertTouchTab(Node& node) const { kTouchCells.childInsertTouchTab(node); }
    /// Files the ship and all it carries, wherever the swing has left them.
    void changeTouchTb();

private:
    static constexpr TouchStretch kTouchCells{.first = 141, .last = 183};

    enum Stage { FromRest, ToPositive, ToNegative };

    S_base_ctr& controller() const override;
    double amplitudeForRate() const;
    double rampTime(double endAngle) const;
    void changeSpeedEvent(double totalTime, double endAngle, Ramp::Kind easingFn,
                          std::function<void()> callBack = {});
    void run();
    void swing(double seconds);
    void comeToRest();

    bool seatRole(Role& role, double x);
    bool putOnDeck(Movable& node, Point pos, double width);
    /// Places the node in the ship and files it, with what it carries, under the ship's cells.
    void takeAboard(Movable& node, Point pos);
    void strapIn(Role& role, std::size_t seat);
    void setHandrail(std::size_t seat, bool withRider);
    void handrailEvent(std::size_t seat, bool withRider);

    double _rotateAngle;
    Stage _stage = FromRest;
    double _dt = 0;
    Ramp _ramp;
    Ref<Node> _rampNode;
    std::array<Ref<Role>, 2> _seats;
    std::array<Ref<Sprite>, 2> _handrailTb;
    Ref<Sprite> _front;
};

}  // namespace daytrip::parkcomplex
