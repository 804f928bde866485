#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The three-tier shelf of swimming gear. Nothing can be dropped onto what lies on it.
class S_shelf final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_shelf";

    explicit S_shelf(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;
};

}  // namespace daytrip::parkwater
