#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// Meat, fish or a skewer. A grill browns it for good.
class RawFood final : public CatalogueItem {
public:
    enum Status { Raw = 1, Cooked = 2 };

    using CatalogueItem::CatalogueItem;

    void ripening(bool cooked) override { setNodeStatus(cooked ? Cooked : Raw); }
};

}  // namespace daytrip
