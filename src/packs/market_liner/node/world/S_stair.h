#pragma once

#include <span>

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The stairs, up from floor 1 (tag 1) or down from floor 2 (tag 2). A role dropped on them hops to
/// the other floor and the view follows; small things stand on the steps.
class S_stair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_stair";

    explicit S_stair(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

private:
    bool leadsUp() const { return _tag == 1; }
    void loadTag1();
    void loadTag2();

    bool isInClimberZone(Point foot) const;
    bool getHaveRole() const { return !heldRoles().empty(); }
    /// Where an item of this width rests on the steps, if it does.
    std::optional<Point> dynamicNodeJudge1(Point foot, double width) const;
    std::optional<Point> dynamicNodeJudge2(Point foot, double width) const;

    void climbStairs(Role& role);
    void floorScrollview(int index);
    void roleChangeFloor(int index);
    void arriveFloor();
    void arriveFloor1(Role& role);
    void arriveFloor2(Role& role);
    /// Puts a role that is neither leaving nor arriving at the foot of the stairs.
    void forcePlaceFloor(Role& role);

    Ref<Role> _nowRole;  ///< The role that is leaving.
};

}  // namespace daytrip::liner
