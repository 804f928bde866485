/*
 * Gives the shared Curtain a category name for the shower; its behaviour comes unchanged from the
 * base.
 */
#pragma once

#include "packs/market_parkwater/node/bath/Curtain.h"

namespace daytrip::parkwater {

/// The shower curtain.
class S_curtain final : public Curtain {
public:
    static constexpr std::string_view TAG = "S_curtain";

    explicit S_curtain(const Params& params) : Curtain(params) { _categoryName = TAG; }
};

}  // namespace daytrip::parkwater
