#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The chocolate fountain. It wobbles at a tap, and passes drops on to its table.
class S_chocolate_falls final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_chocolate_falls";

    explicit S_chocolate_falls(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
    bool staticJudgeNode(Movable& node) override;

private:
    bool _isPlayWorkAct = false;
};

}  // namespace daytrip::liner
