#pragma once

#include "packs/market_parkwater/node/pool/PoolRide.h"

namespace daytrip::parkwater {

/// The two-lane water slide. Whatever is dropped on it slides into the pool; every other role leaps
/// off halfway. It carries two roles at most, and nothing else while it does.
class S_slide final : public PoolRide {
public:
    static constexpr std::string_view TAG = "S_slide";

    explicit S_slide(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;

    int getRoleNum() const;

    struct Track;

private:
    void waterfallSound();
    const Track* trackFor(const Movable& node) const;
    /// `shift` takes a point of the track to the rider's anchor.
    void slideDown(Movable& rider, const Track& track, Point shift, double width);
    void slideAndJump(Role& role, const Track& track, Point shift, double width);
    Step ride(Movable& rider, const A::Bezier& path) const;
    void leap(Role& role, const Landing& landing);
    Landing bookLanding(Movable& rider, Point point) const;
    void land(Movable& rider, const Landing& landing);

    static std::optional<double> judegezNum(const Movable& rider, Point inPool);
    static void slideDownRotate(Movable& item);
    static void roleLieRight(Role& role);
    static void roleJump(Role& role);
};

}  // namespace daytrip::parkwater
