#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The pier. Roles and items stand on its deck, and the seagull perches on its posts.
class S_bridge final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bridge";

    explicit S_bridge(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::seaside
