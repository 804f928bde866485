#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

/// The pedestal in the middle of the fountain's pool.
class S_fountain_platform final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_fountain_platform";

    explicit S_fountain_platform(const Params& params);

    void loadOther() override;
};

}  // namespace daytrip::parkcomplex
