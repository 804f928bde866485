#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The slanting window ledge behind the tub, for small toiletries. The hull's picture shows it.
class S_sill final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_sill";

    explicit S_sill(const Params& params);

    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;
};

}  // namespace daytrip::liner
