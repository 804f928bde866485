#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The stretch of quay before the gangway. A role put there walks aboard if the gangway is down.
class S_bridge_area final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bridge_area";

    explicit S_bridge_area(const Params& params);

    bool staticJudgeNode(Movable& node) override;

private:
    void roleMove(Role& role);
};

}  // namespace daytrip::liner
