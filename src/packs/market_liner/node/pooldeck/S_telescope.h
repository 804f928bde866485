#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// The telescope on the observation deck. A tap looks through it.
class S_telescope final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_telescope";

    explicit S_telescope(const Params& params);

    void onTouchBegan2(const Touch& touch) override;
};

}  // namespace daytrip::liner
