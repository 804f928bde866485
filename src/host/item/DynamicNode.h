#pragma once

#include <string>

#include "host/world/Movable.h"

namespace daytrip {

/// A loose item. What only some items can do is a virtual function here that does nothing for the
/// others, so water may fill, and a grill may cook, whatever it is given.
class DynamicNode : public Movable {
public:
    explicit DynamicNode(const Params& params);

    /// A container fills with water.
    virtual void fillWater() {}
    /// A cup that stands under a running tap of `machine`, a `DrinkSource`, fills with its drink.
    virtual void canAppearWater2(Item& /*machine*/) {}
    /// A lid comes off and stays in `machine`.
    virtual void dropCover(Item& /*machine*/) {}
    /// Raw food is cooked.
    virtual void ripening(bool /*cooked*/) {}
    /// The mud on a pet fades away.
    virtual void cleanBlot(double /*seconds*/) {}
    /// A boomerang flies a round and comes back to `target`, a `BoomerangTarget`.
    virtual void flyAct(Item& /*target*/) {}
    /// Where a fish's bubbles come from; null for anything else.
    virtual Node* getMouth() const { return nullptr; }

    /// Whether a bed takes it as a sleeper, with the three calls below.
    virtual bool canSleep() const { return false; }
    virtual void lieAction() {}
    virtual void play_sleep() {}
    virtual void recovery() {}

    std::string _typeName;        ///< "d_foodRaw" for a `D_foodRaw`, whose category is "d_food".
    std::string _petType;         ///< A pet's `_typeName`.
    int _typeId = 0;              ///< Of food: 1 a dish, 2 fruit, 3 raw.
    int _dir = -1;                ///< Where it looks: -1 to the left, as drawn, 1 to the right.
    bool _isCanStopBird = false;  ///< It may be put on a perch.
};

}  // namespace daytrip
