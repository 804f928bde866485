#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// The weight that holds a bunch of balloons. A balloon dropped on it is tied to a free rope.
class BalloonFocus final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    bool staticJudgeNode(Movable& node) override;
};

}  // namespace daytrip
