#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkadven {

/// The display desk at the front. Things stay on its top; all else lands on the floor to its right.
class S_desk final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_desk";

    explicit S_desk(const Params& params);

    void loadOther() override { contentSize({337, 190}); }
    bool staticJudgeNode(Movable& node) override;
    void placeFloor(Movable& node, std::optional<double> disy = {}, bool behind = false) override;

private:
    void placeNodeSide(Movable& node) const;
};

}  // namespace daytrip::parkadven
