#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A boomerang. From its target it whirls once round the room, hits the target and drops.
class Boomerang final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    void flyAct(Item& target) override;

private:
    void hit(const Ref<Item>& target);
};

}  // namespace daytrip
