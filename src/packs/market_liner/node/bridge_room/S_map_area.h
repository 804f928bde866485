#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {
class S_normal;
}

namespace daytrip::liner {

/// The chart cabinet. A tap slides the chart up and shows a nook with a shelf and a target.
class S_map_area final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_map_area_door";

    explicit S_map_area(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void onExitTransitionStart() override;

    void openDoor(bool noSnd = false);
    void closeDoor(bool noSnd = false);

private:
    void doorEvent(Point world);
    /// Saves the state, and gives the touches to the strip (open) or to the whole cabinet (closed).
    void doorOverEvent();
    bool isDoorMove() const { return _map->actionCount() > 0; }

    Ref<Sprite> _map;
    Ref<S_normal> _doorMask;
    Ref<S_normal> _touchMask;
    bool _isOpen;
};

}  // namespace daytrip::liner
