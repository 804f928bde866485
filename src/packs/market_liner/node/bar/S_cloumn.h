#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

/// A column that holds up the deck above: a short one (tag 1) or a tall one (tag 2).
class S_cloumn final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_cloumn";

    explicit S_cloumn(const Params& params);

    void loadOther() override;

private:
    void loadOther1();
    void loadOther2();
};

}  // namespace daytrip::liner
