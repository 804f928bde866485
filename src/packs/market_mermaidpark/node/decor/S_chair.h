#pragma once

#include "host/base/Furniture.h"

namespace daytrip::mermaidpark {

/// The red bench, with a bunch of balloons tied to its arm.
class S_chair final : public Furniture {
public:
    static constexpr std::string_view TAG = "S_chair";

    explicit S_chair(const Params& params);

    void loadOther() override;
    using Furniture::staticJudgeNode;
    /// With `fromArea` the node was let go at the bench's feet, and is taken as if on its seat.
    bool staticJudgeNode(Movable& node, bool fromArea);
};

}  // namespace daytrip::mermaidpark
