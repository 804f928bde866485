#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A striped stick. Dropped on a cotton-candy machine, it has candy spun round it.
class CandyStick final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

private:
    bool placeItself() override;
};

}  // namespace daytrip
