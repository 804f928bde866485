#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The gangway. A tap raises or lowers it together with the mooring ropes, and a role put on it
/// walks aboard.
class S_bridge final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bridge";

    explicit S_bridge(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    /// Raises or lowers it, also while it is busy; with `init` it repeats the move to its state.
    void touchEvent(bool init = false);
    /// Makes the gangway busy and the role untouchable until `walkAboard` has ended.
    void beginWalk(Role& role);
    /// Walks a role that stands on the plank onto the deck. The gate turns green on the way.
    void walkAboard(Role& role, double plankSeconds, double secondsToGreen);
    /// Whether the node is a role that can walk.
    static bool canBoard(Movable& node);

    static constexpr double kWalkerZ = -3560;
    bool _isOpen;

private:
    void openEvent();
    void closeEvent();
    void roleMove(Role& role);
    bool isDoorMove() const;

    Ref<Sprite> _bridge;
    Ref<Sprite> _rod;
    std::vector<Ref<Role>> _walkers;
};

}  // namespace daytrip::liner
