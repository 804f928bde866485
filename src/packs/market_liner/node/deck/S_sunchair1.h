#pragma once

#include "packs/market_liner/node/deck/Recliner.h"

namespace daytrip::liner {

/// The recliner on the bow. Drops that just miss it land before it.
class S_sunchair1 final : public Recliner {
public:
    static constexpr std::string_view TAG = "S_sunchair1";

    explicit S_sunchair1(const Params& params);

    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::liner
