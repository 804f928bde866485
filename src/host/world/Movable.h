#pragma once

#include "host/world/Item.h"

namespace daytrip {

/// How a node goes into an item.
struct Placing {
    Point pos;                   ///< Of the node's anchor, in the new parent's space.
    std::optional<double> z;     ///< 500 less the height of its foot, unless given.
    double high = 12;            ///< The hop, which is only drawn: the node is at `pos` at once.
    std::optional<double> size;  ///< Its scale in the parent; else it keeps its size on screen.
    bool noIgnore = false;       ///< Leaves `_ignoreTouch` as it is, rather than clearing it.
    bool noSave = false;         ///< Leaves the record as it is.
    bool noSnd = false;
};

/// What the child can pick up: a role or a loose item.
///
/// While dragged it is a child of the main layer, so its position is a screen point. Otherwise it
/// has an owner, the item under which it is saved and which hears when it is lifted; that need not
/// be the parent that draws it. Lifting stops all actions on the node itself.
class Movable : public Item {
public:
    /// However small a thing is, it takes touches over a square this wide around its middle, on
    /// the screen.
    static constexpr double kFingerSize = 40;

    Movable(ItemKind kind, const Params& params);
    ~Movable() override;

    void onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    bool hitTest(Point world) const override;
    void loadDisplay() override;
    void onDestructor() override;
    void visit(DrawList& list, const Affine& parentToScreen, double parentAlpha) override;

    /// Moves the node into `parent`: an item, or a plain node inside the item that is to own it.
    void placeNode(Node& parent, const Placing& placing);
    /// `placeNode` with the middle of the node's lower edge, not its anchor, on `placing.pos`.
    void standOn(Node& parent, Placing placing);
    using Item::placeFloor;
    /// Lets the node fall to the floor below it, or to a point of its floor node. It can be touched
    /// again once it has landed.
    void placeFloor(std::optional<Point> point = {});
    /// Takes the node as just released where it is: clears both ignore flags, offers it to the
    /// items there, and else lets it fall.
    void judgeDetectNode();
    /// The same for a node that code has just made.
    void judgeDetectNodeWithCreate() { judgeDetectNode(); }
    /// Like a release, at `world` if given, that passes over the item `_judgeNode`.
    void placeStaticNode(std::optional<Point> world = {});
    /// Like a release with the node's anchor moved by `by` in the world, that offers it to `first`
    /// before anything else it meets there.
    void releaseMoved(Point by, const Item& first);

    /// Saves its position, z, scale and `_angle` under its owner.
    void updateNodeData() override;
    void playClickSound(int kind, double height = 0) override;

    /// Null in the bare world and while dragged.
    Item* owner() const { return _owner.get(); }
    bool isDragged() const { return _dragged; }
    /// How long the node still moves by itself once it has landed, as a ball bounces or a role ends
    /// a short reaction.
    virtual double settlingSeconds() const { return 0; }
    bool isFalling() const { return _fall.running(); }
    /// The part that a child must see to know it, as a role's face; null where that is all of it.
    virtual Node* face() { return nullptr; }
    /// Whether a role sits in or on this node, however deep.
    bool carriesRole() const;
    /// The node as a role, or null.
    Role* asRole();

    bool _ignoreDustbin = false;
    bool _ignoreUpdatePlaceNode = false;  ///< A worn thing that stays on when its role lets go.
    Ref<Item> _judgeNode;                 ///< The item that was last asked about it.
    Ref<Node> _clip;  ///< Set while the node is shown through a clip of its own.

protected:
    /// After it has been taken from its owner, by a finger or by `MivoTool::pickNode`.
    virtual void onLifted() {}
    /// In every move of a drag.
    virtual void onDragged(const Touch&) {}
    /// As the finger lets go, before the node is offered to anything.
    virtual void onReleased() {}
    /// Asked before the node is offered to anything: true when it has found its own place.
    virtual bool placeItself() { return false; }
    /// After a touch that hardly moved has put it down again.
    virtual void onTapped() {}
    /// After `placeNode`, and as a fall begins.
    virtual void onPlaced() {}
    /// As a fall ends.
    virtual void onLanded(Point /*pos*/) {}

private:
    friend class Population;
    friend class WorldRules;
    friend struct MivoTool;

    void setOwner(Item* owner);
    void leaveOwner();
    void pickUp();
    void settle();
    /// Offers the node to what it meets, `first` before the rest, else drops it to the floor.
    void offerOrFall(const Item* passOver, const Item* first = nullptr);
    void scrollAtEdge(Point finger);

    Ref<Item> _owner;
    /// Where it is in the list of what its owner holds, which only a sweep renumbers.
    std::size_t _heldAt = 0;
    /// What held it when the finger came down: a tap puts it back there.
    Ref<Item> _liftedFrom;
    ActionHandle _fall;
    ActionHandle _hop;
    double _hopHeight = 0;
    Point _grabOffset;
    double _dragLength = 0;
    bool _dragged = false;
    bool _sentAway = false;  ///< Its record is in another place already.
};

template <>
struct NodeKind<Movable> {
    static constexpr std::uint16_t bit = 1 << 9;
};

}  // namespace daytrip
