#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// The treasure chest. In its cave it shines while the stone door stands open.
class TreasureBox final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    void initData() override;

    /// Also makes the chest touchable again, which the shut door had forbidden.
    void openLight();
    void closeLight();

    bool _isShowEff = false;

private:
    void onLifted() override;
    void onPlaced() override;

    Ref<Sprite> _rays;
};

}  // namespace daytrip
