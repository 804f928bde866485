#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::parkcomplex {

class S_fountain_column;

/// A nozzle in the fountain's pool, which carries a small jet.
class S_fountain_outlet final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_fountain_platform";

    explicit S_fountain_outlet(const Params& params);

    void loadOther() override;

    const int _index;
    Ref<S_fountain_column> _waterColumn;
};

}  // namespace daytrip::parkcomplex
