#pragma once

#include "host/base/Furniture.h"

namespace daytrip::skiresort {

/// The snow cannon. It stands over its switch, and a tap on it counts as one on that.
class S_snowmaker final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_snowmaker";

    using Furniture::Furniture;

    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::skiresort
