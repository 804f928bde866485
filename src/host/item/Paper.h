#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A tissue. It crumples as it is pulled out, and a box that refills itself is told so.
class Paper final : public CatalogueItem {
public:
    enum Status { Fresh = 1, Pulled = 2 };

    using CatalogueItem::CatalogueItem;

    void initData() override;

private:
    void onLifted() override;

    Ref<Item> _box;
};

}  // namespace daytrip
