#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkwater {

/// The bath house. The cubicles and the shelf stand in it; it takes nothing itself.
class S_bathroom final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_bathroom";

    explicit S_bathroom(const Params& params);

    void loadOther() override;
};

}  // namespace daytrip::parkwater
