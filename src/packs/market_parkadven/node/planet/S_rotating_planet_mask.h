#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// An invisible column beside the planet ride: what is dropped in it falls in front, not behind.
class S_rotating_planet_mask final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_rotating_planet_mask";

    explicit S_rotating_planet_mask(const Params& params);

    void loadOther() override { contentSize({250, 800}); }
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkadven
