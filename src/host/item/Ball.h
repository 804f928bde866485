#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A ball. Its picture is a child, so it can spin and bounce while the item keeps its place.
class Ball final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    void loadOther() override;
    double settlingSeconds() const override;

    Ref<Sprite> _ball;

private:
    void onLifted() override;
    void onLanded(Point pos) override;
    /// The height and the time of each bounce as it lands.
    std::vector<Point> bounces() const;
};

}  // namespace daytrip
