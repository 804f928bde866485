#pragma once

#include "packs/market_liner/node/Bin.h"

namespace daytrip::liner {

/// The open bin on the quay.
class S_dustbin final : public Bin {
public:
    static constexpr std::string_view TAG = "s_dustbin";

    explicit S_dustbin(const Params& params);
};

}  // namespace daytrip::liner
