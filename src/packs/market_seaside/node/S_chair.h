#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// A chair that seats one role or holds one small item. The one of tag 2 folds away at a tap.
class S_chair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_chair";

    explicit S_chair(const Params& params);

    void initData() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    void onExitTransitionStart() override;

private:
    enum Status { Free = 0, Taken = 1 };
    enum OpenState { Open = 1, Folded = 2 };

    void changeStatus();
    void showOpenState();
    /// True when the chair is empty.
    bool getChildrenNum() const { return heldItems().empty(); }

    int _openState;
};

}  // namespace daytrip::seaside
