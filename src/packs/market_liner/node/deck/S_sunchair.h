#pragma once

#include "packs/market_liner/node/deck/Recliner.h"

namespace daytrip::liner {

/// The recliner of the pool deck.
class S_sunchair final : public Recliner {
public:
    static constexpr std::string_view TAG = "S_sunchair";

    explicit S_sunchair(const Params& params);

    void loadOther() override;
};

}  // namespace daytrip::liner
