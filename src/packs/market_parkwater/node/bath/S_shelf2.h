#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The little shelf in the shower, for shampoo and other small things.
class S_shelf2 final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_shelf2";

    explicit S_shelf2(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkwater
