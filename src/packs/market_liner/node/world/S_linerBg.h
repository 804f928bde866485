#pragma once

#include "host/world/StaticNode.h"

namespace daytrip::liner {

class Bg;

/// The unseen holder of floor 2: the sea and the sky, the sky over the observation deck, and in
/// front of both the hull.
class S_linerBg final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_linerBg";

    explicit S_linerBg(const Params& params);

    void loadOther() override;

    Ref<Bg> _bgNode;
};

}  // namespace daytrip::liner
