#pragma once

#include "host/world/StaticNode.h"

namespace daytrip {

/// A feather hidden in the place, in the colour of its `tag`. A tap finds it: it sparkles and
/// floats away, and is back on the next visit. Rows name it "S_feather".
class S_baseFeather : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_feather";

    explicit S_baseFeather(const Params& params);

    void loadOther() override;
    void onTouchBegan2(const Touch& touch) override;
};

}  // namespace daytrip
