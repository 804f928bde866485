#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The round table beside the recliner. What does not fit on it lands before it.
class S_tea_table final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_tea_table";

    explicit S_tea_table(const Params& params);

    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;
};

}  // namespace daytrip::liner
