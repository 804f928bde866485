#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// The fish on the fountain, which spouts the big jet. It hands taps and roles to the pool, and
/// loose items slide off it.
class S_fountain_statue final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_fountain_statue";

    explicit S_fountain_statue(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

private:
    bool _canTouch = true;
};

}  // namespace daytrip::parkcomplex
