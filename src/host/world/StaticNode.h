#pragma once

#include "host/util/SoundId.h"
#include "host/world/Item.h"

namespace daytrip {

/// The three scales, as factors of an item's own, through which a tap squashes it in 0.1 s each.
struct Squash {
    Point first;
    Point second;
};

constexpr Squash kTapWobble{{1.03, 0.97}, {0.97, 1.03}};
constexpr Squash kTapBounce{{1.02, 0.98}, {1, 1.02}};

/// A fixed item of a place: furniture, a machine, a ride. The touch hooks that it does not override
/// go to the world's scroller, so the child can drag the world by it.
class StaticNode : public Item {
public:
    explicit StaticNode(const Params& params);

    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    /// Saves the position only of an item that has set `_savesPosition`.
    void updateNodeData() override;

    /// Answers a tap with a squash and a sound, holding `_isTouch` meanwhile. While that is held
    /// it does nothing and answers false.
    bool tapSquash(const Squash& squash, SoundId sound = {});
    /// `tapSquash` with the commonest shape and sound.
    bool tapWobble();

    bool _savesPosition = false;
};

/// The steps of a squash for a node whose scale is `size`.
Step squashSteps(const Squash& squash, double size, double secondsEach = 0.1);

}  // namespace daytrip
