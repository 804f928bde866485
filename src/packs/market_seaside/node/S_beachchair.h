#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::seaside {

/// The parasol with its low table. A chair snaps to either side; other things go on the table.
class S_beachchair final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_beachchair";

    explicit S_beachchair(const Params& params);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::seaside
