#pragma once

// What loose items ask of the fixed items around them. The host knows no pack class, so a pack's
// item derives from the interface that fits it, and the loose item finds it with `as<T>()`.

namespace daytrip {

class DynamicNode;
class TreasureBox;

/// A box with a loose lid. The lid whose `matchName` is the box's category puts itself on it.
class LiddedBox {
public:
    virtual ~LiddedBox() = default;
    /// The lid has become the box's child again.
    virtual void closeCover() = 0;
};

/// A box of tissues.
class PaperDispenser {
public:
    virtual ~PaperDispenser() = default;
    /// The child has pulled `paper` out.
    virtual void drawPaper(DynamicNode& paper) = 0;
};

/// Water in which a finger that comes down on a school fish leads the school.
class FishSchoolWater {
public:
    virtual ~FishSchoolWater() = default;
    virtual void playerMoveAction() = 0;
    /// Takes a screen point.
    virtual void limitFingerPoint(double x, double y) = 0;
    virtual void playerMoveStop() = 0;
};

class BoomerangTarget {
public:
    virtual ~BoomerangTarget() = default;
    /// The boomerang has come back and hit the target.
    virtual void rightAct() = 0;
};

/// A perch that wants to know which birds the place has already.
class BirdPerch {
public:
    virtual ~BirdPerch() = default;
    /// Called as any bird is built: for the saved ones, before the perch's `initData`.
    virtual void insertTobirdTab(DynamicNode& bird) = 0;
};

/// Spins candy round a stick that is dropped on it.
class CandySpinner {
public:
    virtual ~CandySpinner() = default;
    /// Removes the stick when it takes it; a busy machine leaves it alone.
    virtual void makeCottonCandy(DynamicNode* stick) = 0;
};

/// A tub from which a spoon digs food.
class Diggable {
public:
    virtual ~Diggable() = default;

    bool _canDig = true;
    int _carryId = 215;  ///< The tag of the food that a dig gives.
};

/// A machine whose taps fill the cups that stand in it.
class DrinkSource {
public:
    static constexpr int kNoDrink = -1;

    virtual ~DrinkSource() = default;
    /// The colour id of the stream that runs at `x` of the machine's own space, or `kNoDrink`.
    virtual int drinkAt(double x) const = 0;
};

/// A place that keeps track of the treasure box standing in it.
class TreasureCave {
public:
    virtual ~TreasureCave() = default;
    /// Called when the box is built into the cave and whenever it is put back.
    virtual void keepTreasure(TreasureBox& box) = 0;
};

}  // namespace daytrip
