#pragma once

#include "host/world/Movable.h"
#include "host/world/StaticNode.h"
#include "packs/market_skiresort/node/slope/Course.h"

namespace daytrip::skiresort {

/// One rider's way down a track. The scrolling rules read the fields with an underscore.
struct Descent {
    Ref<Movable> rider;
    double endX = 0;
    double speed = 0;   ///< To the right, a second.
    double offset = 0;  ///< Above the middle of the lane.

    double _slideSpeed = 0;        ///< 0 for a skier.
    bool _skiingAction1 = false;   ///< A skier glides.
    bool _skiingAction2 = false;   ///< A skier is in the air.
    bool _checkSpeedBump = false;  ///< It is crossing a ramp.
};

/// A lane of the slope. Loose things stay where they are put on it. A role, alone or on a sleigh,
/// tube or board, travels down to the valley, and the view follows.
class Track : public StaticNode {
public:
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override { finish(node); }
    void roleTouchBegan(Role& role) override;

    /// Null for a node that is not on its way down.
    const Descent* descentOf(const Node& node) const;

protected:
    struct Lane {
        Course nearEdge;
        Course middle;
        Course farEdge;
        bool takesFromAbove;            ///< Whether what is let go beyond the far edge falls on it.
        std::span<const double> ramps;  ///< The x of each take-off.
    };

    Track(const Params& params, std::string_view category, const Lane& lane);

    /// Sets the speed and the manner of a descent that begins.
    virtual void pushOff(Descent& descent) const = 0;
    virtual double acceleration(const Descent&) const { return 0; }

private:
    bool isReadyToGo(const Movable& node) const;
    void start(Movable& rider);
    void step(double seconds);
    void advance(Descent& descent, double seconds);
    double jumpHeightAt(double x) const;
    void finish(Movable& rider);

    Lane _lane;
    std::vector<Descent> _descents;
};

/// The near lane, with two ramps to jump. Boards and skis glide on it; all else slides.
class S_track_ski final : public Track {
public:
    static constexpr std::string_view TAG = "S_track_ski";

    explicit S_track_ski(const Params& params);

private:
    void pushOff(Descent& descent) const override;
};

/// The far lane, of ice, on which everything goes faster and faster.
class S_track_drag final : public Track {
public:
    static constexpr std::string_view TAG = "S_track_drag";

    explicit S_track_drag(const Params& params);

private:
    void pushOff(Descent& descent) const override;
    double acceleration(const Descent& descent) const override;
};

}  // namespace daytrip::skiresort
