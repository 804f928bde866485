#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A cup, a shaker or a bucket. It fills under a tap, in water or from a kettle, and stays full.
class Vessel final : public CatalogueItem {
public:
    Vessel(const Params& params, const ItemRow& row);

    void loadOther() override;
    bool staticJudgeNode(Movable& node) override;
    void fillWater() override;
    void canAppearWater2(Item& machine) override;
    void dropCover(Item& machine) override;

    int _colorId;  ///< Of what is in it; negative when it is empty.

private:
    void onPlaced() override;
    void fill(int colorId);

    Ref<Sprite> _liquid;
};

}  // namespace daytrip
