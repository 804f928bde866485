#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The long table by the pool. Roles take their place behind it, and dishes stand on it.
class S_dining_table final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_dining_table";

    explicit S_dining_table(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    Rect dropArea() const override;
};

}  // namespace daytrip::liner
