#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The narrow, slanting shelf right of the helm. The hull's picture shows it.
class S_console_desk_right final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_console_desk_right";

    explicit S_console_desk_right(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::liner
