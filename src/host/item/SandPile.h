#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A heap of sand (tag 0). A mould dropped on it presses it into the shape of the mould's tag.
class SandPile final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip
