#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A cloud of cotton candy of its `tag` on a stick of its `stickTag`.
class SpunSugar final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    void loadOther() override;
};

}  // namespace daytrip
