#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// The fence before the rotating cups. The row that takes no drops is the one that is seen; the
/// other draws nothing and hands what is dropped on it to the ride.
class S_rotatecup_fence final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rotatecup_fence";

    explicit S_rotatecup_fence(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkcomplex
