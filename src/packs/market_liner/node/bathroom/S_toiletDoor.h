#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// An invisible box that keeps drops out of the bathroom's door frame.
class S_toiletDoor final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_toiletDoor";

    explicit S_toiletDoor(const Params& params);

    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::liner
