#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// An unseen strip at the red bench's feet that hands what is dropped there to the bench.
class S_chair_area final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_chair_area";

    explicit S_chair_area(const Params& params);

    void onRender() override;
    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::mermaidpark
