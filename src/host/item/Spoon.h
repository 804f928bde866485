#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A piece of cutlery. Drawn through a tub of ice cream, it comes out with a scoop on it.
class Spoon final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

private:
    void onDragged(const Touch& touch) override;
};

}  // namespace daytrip
