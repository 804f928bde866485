#pragma once

#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// The cable car, with a bench for two. A passenger or a tap sends it to its other station, and the
/// view goes with it.
class S_cablecar final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_cablecar";

    using Furniture::Furniture;

    void loadOther() override;
    void onTouchBegan2(const Touch&) override { depart(); }
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    /// -1 on the way up, 1 on the way down, 0 in a station.
    int _moveDirNow = 0;

private:
    /// The station it is in or bound for.
    enum Status { Valley = 1, Summit = 2 };

    void loadCable();
    void depart();
    void travel(double seconds);
    void hangAt(double x);
    double stationX() const;

    ActionHandle _boarding;
};

}  // namespace daytrip::skiresort
