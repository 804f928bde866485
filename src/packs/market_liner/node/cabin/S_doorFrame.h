#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// An invisible box over the cabin's door frame.
class S_doorFrame final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_doorFrame";

    explicit S_doorFrame(const Params& params);
};

}  // namespace daytrip::liner
