#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The rail on the tub, on which one towel hangs.
class S_rack final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rack";

    explicit S_rack(const Params& params);

    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

private:
    enum Status { Holding = 1, Empty = 2 };
};

}  // namespace daytrip::liner
