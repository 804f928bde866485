#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The flat top of the console left of the helm. The hull's picture shows it.
class S_console_desk_left final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_console_desk_left";

    explicit S_console_desk_left(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::liner
