#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A lid. It goes only on the kind of item that its row's `matchName` names, or else on a cup.
class Cover final : public CatalogueItem {
public:
    Cover(const Params& params, const ItemRow& row);

    void initData() override;
    bool suits(const Item& holder) const override;

private:
    bool placeItself() override;

    std::string _matchName;
};

}  // namespace daytrip
