#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// The rope fence before the pirate ship, behind which roles and things can wait.
class S_ship_fence final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_ship_fence";

    explicit S_ship_fence(const Params& params);

    void onRender() override;
    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkcomplex
