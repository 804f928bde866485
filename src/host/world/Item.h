#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "host/store/Record.h"

namespace daytrip {

class Movable;
class Role;

enum class ItemKind { StaticNode, DynamicNode, RoleNode };

/// What static items, loose items and roles share: a record, a picture of their own, touches, and
/// the offer of whatever is dropped on them.
///
/// The host calls, in this order: the constructor; `onRender` (parent and position are set; its
/// base runs `loadDisplay` and `loadOther`); `initData` (all rows and riders exist);
/// `onEnterTransitionFinish`; the touch and drop hooks; `onExitTransitionStart`; `onDestructor`.
class Item : public Sprite {
public:
    Item(ItemKind kind, const Params& params);
    ~Item() override;

    void onRender() override;
    /// Shows `_imgName`, if set, and applies `_anchor`, `_angle` and `_size`.
    virtual void loadDisplay();
    virtual void loadOther() {}
    virtual void initData() {}
    void onDestructor() override;

    // Touches, in screen points

    virtual bool canBeTouch(Point /*world*/) const { return true; }
    virtual void onTouchBegan2(const Touch& touch) = 0;
    virtual void onTouchMoved2(const Touch& touch) = 0;
    virtual void onTouchEnded2(const Touch& touch) = 0;
    /// False for an item that does nothing with a touch; it then never hides one that does.
    virtual bool wantsTouches() const { return _hasTouchHooks; }
    /// Whether the item's own pictures are painted at this screen point.
    virtual bool isSolidAt(Point world) const;
    bool hitTest(Point world) const override;

    // Drops

    /// A released role or loose item is offered to the items whose box it meets, front to back.
    /// True means dealt with: kept, or sent elsewhere. Roles are offered to every item.
    virtual bool staticJudgeNode(Movable& /*node*/) { return false; }
    /// False only where `staticJudgeNode` refuses whatever it is offered: a released thing then
    /// passes over the item, and over whole heaps of such, without asking.
    virtual bool takesDrops() const { return true; }
    /// The marks that searches by area ask for: one of each kind, and one for items that take
    /// drops.
    static constexpr std::uint8_t kindMark(ItemKind kind) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(kind));
    }
    static constexpr std::uint8_t kTakesDropsMark = 1U << 3;
    std::uint8_t areaMarks() const override {
        return kindMark(_myType) | (takesDrops() ? kTakesDropsMark : 0);
    }
    /// The box, in the item's own space, where what is released counts as meeting it: its content,
    /// unless a kind reaches further. Searches by area find the item by it and by its content, as
    /// they read it when the item settles (see `Node::reach`).
    virtual Rect dropArea() const { return {0, 0, cw(), ch()}; }
    /// The same box on the screen.
    Rect getInteractiveBox() const { return toWorld().bounds(dropArea()); }
    bool isSoughtByArea() const override { return true; }
    std::optional<Rect> reach() const override { return Rect{0, 0, cw(), ch()}.united(dropArea()); }
    /// A held loose item or role is being lifted. Its actions have been stopped and it is no longer
    /// among `heldItems`, but it still has its parent and pose.
    virtual void nodeTouchBegan(Movable& /*node*/) {}
    virtual void roleTouchBegan(Role& /*role*/) {}
    /// Lets a node fall to the floor just in front of this item, or `disy` (negative) below its
    /// bottom edge; with `behind`, straight down from where it is.
    virtual void placeFloor(Movable& node, std::optional<double> disy = {}, bool behind = false);
    /// The middle of the lower edge of a box on the screen, in this item's space.
    Point dropPoint(const Rect& worldBox) const {
        return convertToNodeSpace(worldBox.bottomCenter());
    }

    /// The roles and loose items that are saved under this item, oldest first, wherever they draw.
    std::vector<Movable*> heldItems() const;
    std::vector<Role*> heldRoles() const;

    // The rest

    bool isRole() const { return _myType == ItemKind::RoleNode; }
    bool isDynamic() const { return _myType == ItemKind::DynamicNode; }
    bool isCategory(std::string_view name) const { return _categoryName == name; }
    /// The scale at which the item has its `_size` on the screen, inside its present parent.
    double restScale() const;
    /// Brings the record up to date with where the node is.
    virtual void updateNodeData() = 0;
    /// Writes one key of the record; it comes back in the constructor's `params`.
    void saveParam(std::string_view key, Value value);
    /// Sets and saves `_status`; an item with a look for each status shows it.
    virtual void setNodeStatus(int status = 1);
    /// 1 as it is lifted, 2 as it is put into an item, 3 as it lands from `height`.
    virtual void playClickSound(int /*kind*/, double /*height*/ = 0) {}
    /// A short squash.
    virtual void feedback();

    const ItemKind _myType;
    SharedRecord _myInfo;
    std::string _categoryName;
    std::string _name;     ///< The row's `name`.
    std::string _imgName;  ///< The row's `imgName`; the item's own picture.
    Point _position;       ///< The row's position, or where the item was last put.
    Point _anchor;         ///< The row's `anchor`, else (0.5, 0).
    double _size = 1;
    double _angle = 0;
    int _tag = 1;
    int _status = 1;
    int _tblIndex = 0;           ///< Its role-holder slot, if it has one.
    bool _ignoreTouch = false;   ///< Skips this node, not its children.
    bool _ignoreDetect = false;  ///< Likewise, for drops.
    bool _canPlaceRole = false;
    bool _isTouch = false;  ///< A tap is being answered.
    /// The cells of the world's touch-area map that the item is filed under.
    std::vector<int> _areaTable;
    /// Set by a ride that files the item itself, wherever it carries it.
    bool _ignoreUpdateTouchTab = false;

private:
    friend class Movable;
    friend class Population;

    bool onTouchBegan(const Touch& touch) final;
    void onTouchMoved(const Touch& touch) final { onTouchMoved2(touch); }
    void onTouchEnded(const Touch& touch) final { onTouchEnded2(touch); }

    std::vector<Ref<Movable>> _held;
    /// The length of `_held` at which what has gone from it, and the gaps that what left it left,
    /// are next swept out.
    std::size_t _heldSweep = 0;
    bool _hasTouchHooks = true;
};

template <>
struct NodeKind<Item> {
    static constexpr std::uint16_t bit = 1 << 8;
};

/// Whether the node's pictures, or those of its parts that are no items of their own, are painted
/// at this screen point.
bool isPaintedAt(const Node& node, Point world);
/// The node itself if it is an item, else the nearest item above it; null in the bare world.
Item* itemAround(Node* node);
/// The z of something whose foot is at `y` in `parent`: -10 y on a floor, 500 - y inside an item.
double defaultDepth(Node& parent, double y);

}  // namespace daytrip
