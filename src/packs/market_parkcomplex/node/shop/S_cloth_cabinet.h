#pragma once

#include "host/world/Movable.h"
#include "packs/market_parkcomplex/node/shop/ShopShelf.h"

namespace daytrip::parkcomplex {

/// The shop's cabinet, which shelves clothes, hats and small things in four compartments.
class S_cloth_cabinet final : public ShopShelf {
public:
    static constexpr std::string_view TAG = "S_cloth_cabinet";

    explicit S_cloth_cabinet(const Params& params);

    void loadOther() override;
    void initData() override;
    bool staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(Movable& node) override;

private:
    /// Where the node's foot lands and at what scale, if a compartment takes it.
    std::optional<Placing> judgeDynamicNode(const Movable& node) const;
    /// Shelved clothes take no drops, so they do not pile up.
    static void ignoreStack(Movable& node, bool flag);
};

}  // namespace daytrip::parkcomplex
