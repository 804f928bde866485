#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// Hopscotch, painted on the ground. A role put on one of its cells stands on one leg.
class S_toygrid final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_toygrid";

    explicit S_toygrid(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
};

}  // namespace daytrip::parkadven
