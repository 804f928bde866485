#pragma once

#include "host/item/DynamicNode.h"

namespace daytrip {

class RolePart;

/// Something a role puts on when it is dropped on it: an outfit, a hat, glasses, a mask, a hair
/// clip, a life jacket, a bag or a swimming ring. Outfits can also be stacked on each other.
class Wearable final : public DynamicNode {
public:
    /// Where it goes; a role wears one thing in each slot. Later ones are drawn over earlier ones.
    enum class Slot { Outfit, Vest, Bag, Ring, Mask, Glasses, Hat, Clip, Hand };
    enum Status { Worn = 1, Off = 2 };

    /// `kind` is the entry of `type` in "catalogue/wearables.json".
    Wearable(std::string_view type, const Value& kind, const Params& params);

    void initData() override;
    /// A worn thing is touched only where it is painted, which leaves the role easy to grab.
    bool canBeTouch(Point world) const override { return !_worn || isSolidAt(world); }
    bool staticJudgeNode(Movable& node) override;

    // Each of these puts the item on the role, where its own slot is.

    void head(RolePart& part, bool quiet = false);
    void RoleNode(Role& role, bool quiet = false);
    /// The old outfit falls to the floor beside the role.
    void replaceCloth(Role& role, Point pos = {});
    /// Into this hand.
    void PartNode(RolePart& hand);

    Slot slot() const { return _slot; }
    bool isOnHead() const { return _slot >= Slot::Mask && _slot <= Slot::Clip; }
    bool isWorn() const { return _worn; }
    /// The catalogue's row for its tag.
    const Value& look() const { return _look; }
    /// Where the middle of its lower edge goes: from the middle of the face, from the lower edge of
    /// the body, or from the hand.
    Point wornOffset() const;
    std::string wornPicture() const;
    /// Changes between its look on a role and its look lying about.
    void showWorn(bool worn);

protected:
    void onLifted() override { showWorn(false); }
    void onPlaced() override;

private:
    void stack(Movable& node, bool quiet);

    Slot _slot;
    const Value& _look;
    std::string _stem;
    bool _hasWornPicture;
    bool _worn = false;
};

}  // namespace daytrip
