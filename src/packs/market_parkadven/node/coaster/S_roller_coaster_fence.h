#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The fence at the left (tag 1) or right (tag 2) end of the coaster's ground. What is let go on
/// its corner post or its foot is pushed clear and falls to the floor.
class S_roller_coaster_fence final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_roller_coaster_fence";

    explicit S_roller_coaster_fence(const Params& params);

    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkadven
