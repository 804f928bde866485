#pragma once

#include "packs/market_parkcomplex/node/shop/ShopShelf.h"

namespace daytrip::parkcomplex {

/// The low stand under the cabinet, with two surfaces for small things. Anything else that is
/// dropped on it lands in front of it.
class S_clothCabinet_plateform final : public ShopShelf {
public:
    static constexpr std::string_view TAG = "S_clothCabinet_plateform";

    explicit S_clothCabinet_plateform(const Params& params);

    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip::parkcomplex
