#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// A sun lounger. It seats one role, or holds small things.
class S_chair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_chair";

    explicit S_chair(const Params& params);

    void onRender() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

private:
    enum Status { Free = 0, Taken = 1 };

    void setNodeRect();

    Point _center;  ///< Where a role sits.
    Rect _rect;     ///< Where the feet of things may rest.
};

}  // namespace daytrip::parkwater
