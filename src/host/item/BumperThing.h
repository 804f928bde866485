#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

/// A flag or a fan on a round foot, for bumper cars to shove about.
class BumperThing final : public CatalogueItem {
public:
    static constexpr int kFan = 2;

    BumperThing(const Params& params, const ItemRow& row);

    void loadOther() override;
    /// Spins the fan's blades.
    void rotateAction1();

    // The foot, an ellipse. The item is anchored at its corner, so the centre is both a point of
    // its own space and an offset from its position.
    Point _centerP{40, 17};
    double _sideA = 15;  ///< The vertical half axis.
    double _sideB = 36;  ///< The horizontal one.
    int _type;

private:
    void onTapped() override;

    Ref<Sprite> _blades;
};

}  // namespace daytrip
