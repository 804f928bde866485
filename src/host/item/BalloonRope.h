#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// The string from a weight up to one balloon. It sways, and is unseen while it has no balloon.
class BalloonRope final : public CatalogueItem {
public:
    BalloonRope(const Params& params, const ItemRow& row);

    void loadOther() override;
    void initData() override;
    void nodeTouchBegan(Movable& node) override;

    void tie(Movable& balloon);

private:
    double _initAngle;
    double _length;
    Ref<Sprite> _string;
};

}  // namespace daytrip
