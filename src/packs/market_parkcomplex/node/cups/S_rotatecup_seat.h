#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// The place inside a teacup, for one role or one small thing.
class S_rotatecup_seat final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rotatecup_seat";

    explicit S_rotatecup_seat(const Params& params);

    void loadOther() override;

    void take(Movable& node);
    /// Starts or ends its rider's cheering.
    void cheer(bool on);

private:
    double _minY;  ///< The height of a rider's feet.
};

}  // namespace daytrip::parkcomplex
