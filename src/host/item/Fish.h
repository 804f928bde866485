#pragma once

#include "host/item/CatalogueItem.h"

namespace daytrip {

class FishSchoolWater;

/// A fish, drawn facing left. A finger on a school fish in its tank leads the whole school, and
/// takes that one fish along when it leaves the tank.
class Fish final : public CatalogueItem {
public:
    using CatalogueItem::CatalogueItem;

    void loadOther() override;
    Node* getMouth() const override { return _mouth.get(); }

    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

private:
    /// Null unless this is a school fish that swims in a tank.
    FishSchoolWater* water() const;
    void lead(Point finger);
    void stopLeading();

    Ref<Node> _mouth;
    bool _leading = false;
};

}  // namespace daytrip
