#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A balloon. Off its rope it sways on its knot. A row's `imgName` is a clear skin around it.
class Balloon final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    void loadOther() override;
    void initData() override;
    /// Starts the sway.
    void floatAction();

private:
    void onLanded(Point pos) override;

    ActionHandle _sway;
};

}  // namespace daytrip
