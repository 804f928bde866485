#pragma once

#include "engine/audio/SoundHandle.h"
#include "host/world/StaticNode.h"

namespace daytrip {

/// A toilet bowl that seats one role, and flushes when it is tapped or the role is lifted off.
class S_baseClosestool : public StaticNode {
public:
    struct Seat {
        Point pos;
        double scale = 1;
    };

    explicit S_baseClosestool(const Params& params);

    void loadOther() override;
    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    /// Seats the role and answers where; `pos` is where its foot was let go.
    virtual Seat judgeRoleNode(Role& role, Point pos);
    /// Flushes: the handle dips and the water swirls for a time.
    void pumping(double seconds);
    void stopPumpAct();

    bool _canTouch = true;  ///< The seat is free.

private:
    Ref<Sprite> _handle;
    Ref<Sprite> _water;
    SoundHandle _flushSound;
};

}  // namespace daytrip
