#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The spot between the two scanners. They show green while anything stands in it.
class S_security_area final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_security_area";

    explicit S_security_area(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& /*node*/) override { hideGreen(); }
    void roleTouchBegan(Role& /*role*/) override { hideGreen(); }

    void showGreen();
    /// Does nothing while something stands in the area.
    void hideGreen();
};

}  // namespace daytrip::liner
