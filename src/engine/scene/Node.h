#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/action/Step.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

namespace daytrip {

class DrawList;

/// A bit for each class that walks over many nodes ask `as` for, so that it answers without a
/// dynamic cast; none for the rest. A class that has one specialises this beside its definition,
/// marks each of its nodes in its constructor's body and unmarks it in its destructor's, so that
/// `as` answers what a cast would from the one to the other, and as a base class's part is built
/// or taken down; not while the class's own members are. A subclass has no bit of its base's. The
/// engine's bits are the low eight, the game's the high eight.
template <class T>
struct NodeKind {
    static constexpr std::uint16_t bit = 0;
};

/// One event of a touch, in screen points.
struct Touch {
    Point point;
    Point start;     ///< Where the touch began.
    Point delta;     ///< How far it has moved since its last event.
    int finger = 0;  ///< Which of the touches at once this is.
};

/// A thing in the scene: a transform, children in drawing order, and the actions that run on it.
///
/// Nodes come from `make<T>()` and belong to their parent; one that has none at the end of the step
/// is freed. Setters answer the node, and the same name without an argument reads. y points up,
/// rotation is clockwise in degrees, and "world" means the screen. A node's own space starts at the
/// lower left corner of its content.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Attaches the node, or moves it to another parent with its position taken as it stands.
    /// It draws after the children that already have its z. Its actions go on.
    Node& to(Node& parent);
    Node& to(Node& parent, double z);
    /// Like `to`, but the node keeps its place on the screen.
    Node& changeParent(Node& parent);
    Node& changeParent(Node& parent, double z);
    /// Takes the node and its children out of the game at once; they are freed after the step.
    void remove();
    void removeAllChildren();
    bool isAlive() const { return _life->alive; }
    Node* getParent() const { return _parent; }
    /// True for the node itself too.
    bool isInside(const Node& ancestor) const;
    /// A copy of the list, back to front, so that children may be moved or removed during a walk.
    std::vector<Node*> getChildren() const { return children(); }
    /// The children of one class, as a copy.
    template <class T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> found;
        for (Node* child : children()) {
            if (T* match = dynamic_cast<T*>(child)) {
                found.push_back(match);
            }
        }
        return found;
    }
    /// The list itself, for walks that change nothing.
    const std::vector<Node*>& children() const;
    /// Whether, of two children of one parent, `a` is drawn before `b`, and so behind it: by
    /// depth, then by when each came to it.
    static bool isBehind(const Node* a, const Node* b);
    /// Whether, of two nodes of one tree of which neither holds the other, `a` is drawn before
    /// `b`, and so behind it: as the children of their nearest common ancestor that lead to them
    /// compare. False where one holds the other, or they lie in different trees.
    static bool isDrawnBefore(const Node* a, const Node* b);
    /// Where the node is drawn among its siblings, as `isBehind` compares them: its depth, and when
    /// it came to its parent. A walk over thousands may keep it, and compare the kept ones.
    std::pair<double, std::uint64_t> drawingOrder() const { return {_depth, _arrival}; }
    /// Without putting the children in order, which costs a look at each of thousands.
    bool hasChildren() const { return !_children.empty(); }
    /// This node and all below it, parents first.
    std::vector<Node*> subtree();
    /// The node as another class or interface, or null.
    template <class T>
    T* as() {
        if constexpr (NodeKind<T>::bit != 0) {
            return (_kinds & NodeKind<T>::bit) != 0 ? static_cast<T*>(this) : nullptr;
        } else {
            return dynamic_cast<T*>(this);
        }
    }
    template <class T>
    const T* as() const {
        return const_cast<Node*>(this)->as<T>();
    }

    // Place and shape

    Node& p(Point position) {
        if (_point != position) {
            _point = position;
            forgetExtent();
        }
        return *this;
    }
    Node& p(double x, double y) { return p({x, y}); }
    Node& px(double x) { return p({x, _point.y}); }
    Node& py(double y) { return p({_point.x, y}); }
    Point point() const { return _point; }
    double px() const { return _point.x; }
    double py() const { return _point.y; }
    Node& z(double depth);
    double z() const { return _depth; }
    Node& anchor(Point fraction);
    Node& anchor(double x, double y) { return anchor({x, y}); }
    Point anchor() const { return _pivot; }
    Node& scale(double factor) { return scale(factor, factor); }
    Node& scale(double x, double y);
    Node& scaleX(double x) { return scale(x, _scaling.y); }
    Node& scaleY(double y) { return scale(_scaling.x, y); }
    double scale() const { return _scaling.x; }
    double scaleX() const { return _scaling.x; }
    double scaleY() const { return _scaling.y; }
    Node& rotate(double angle);
    double rotate() const { return _rotation; }
    Node& skew(double x, double y);
    Point skew() const { return _skewing; }
    Node& contentSize(Size size);
    Size contentSize() const { return _content; }
    double cw() const { return _content.width; }
    double ch() const { return _content.height; }
    /// The middle of the content, in the node's own space.
    Point center() const { return {cw() / 2, ch() / 2}; }

    // Look

    /// 0 to 255. It reaches the children only after `cascadeOpacity(true)`.
    Node& opacity(double value);
    double opacity() const { return _alpha; }
    Node& cascadeOpacity(bool passOn);
    bool passesOpacity() const { return _passesOpacity; }
    /// Multiplies the node's own picture.
    Node& color(Color tint);
    Color color() const { return _tint; }
    /// Mirrors the node's own picture, not its children.
    Node& flipX(bool mirrored);
    Node& flipY(bool mirrored);
    bool flipX() const { return _mirroredX; }
    bool flipY() const { return _mirroredY; }
    Node& visible(bool shown);
    Node& show() { return visible(true); }
    Node& hide() { return visible(false); }
    bool isVisible() const { return _shown; }
    /// Whether the node and all its ancestors are visible.
    bool isShown() const;
    /// Shows another picture, on nodes that show one.
    virtual void display(std::string_view path);

    // Spaces

    Affine toParent() const;
    Affine toWorld() const;
    Point convertToWorldSpace(Point local) const { return toWorld().apply(local); }
    Point convertToNodeSpace(Point world) const { return toWorld().inverse().apply(world); }
    /// Where the node's anchor is on the screen.
    Point worldpoint() const;
    double worldx() const { return worldpoint().x; }
    double worldy() const { return worldpoint().y; }
    /// The node's own box in its parent's space.
    Rect getBoundingBox() const;
    /// The node's own box on the screen.
    Rect getBoundingBoxWorld() const;
    /// The box on the screen around the node and all that is visible below it.
    Rect getCascadeBoundingBox() const;
    double getBottomY() const { return getBoundingBoxWorld().y; }
    bool isTouchInside(Point world) const;

    // Time

    /// Runs the steps once, one after the other. Several actions may run side by side.
    ActionHandle line(Steps steps);
    /// Repeats the steps, for ever unless a number of times is given.
    ActionHandle cycle(Steps steps, int times = kForever);
    ActionHandle runAction(const Step& step);
    /// Calls `callback` once after a time, unless the node has gone or stopped its actions.
    ActionHandle plan(std::function<void()> callback, double seconds);
    /// Leaves the per-frame callback running.
    Node& stopAllActions();
    std::size_t actionCount() const { return _runs.size(); }
    /// Calls `callback` with the step's length in every step, after the actions, lower priorities
    /// first. A node has one such callback; a new one replaces it.
    void onUpdate(std::function<void(double)> callback, int priority = 1);
    void stopUpdate();

    // Hooks

    /// Runs `onRender`, for a node that has its parent and place.
    Node& render();
    virtual void onRender() {}
    virtual void onEnterTransitionFinish() {}
    virtual void onExitTransitionStart() {}
    /// Runs as the node is removed, parents first, while all references still hold.
    virtual void onDestructor() {}

    // Touches

    Node& bindTouch();
    Node& unbindTouch();
    bool isTouchBound() const { return _touchBound; }
    /// Whether a touch at this screen point is on the node. It answers true only within `reach`,
    /// or as far beyond it as the touch query that asks allows.
    virtual bool hitTest(Point world) const { return isTouchInside(world); }
    /// Where, in the node's own space, its hit test, or whatever a search by area asks of it, may
    /// answer true: a query passes over the node everywhere else. The content, unless a kind
    /// reaches further; none for a node that may answer anywhere, which no query passes over. It
    /// is read as the node settles: a kind whose reach changes by other means than the setters
    /// here calls `forgetExtent`.
    virtual std::optional<Rect> reach() const { return Rect{0, 0, cw(), ch()}; }
    /// Whether searches by area look for this node by its reach, as touches do for a touch-bound
    /// node, so that `childrenTouchableIn` counts it too.
    virtual bool isSoughtByArea() const { return false; }
    /// Of a sought node: marks, as bits whose meaning is the searcher's, that a search by area
    /// can ask for, so that it passes over every branch where no sought node carries one. They
    /// are read as the node settles: one whose marks change calls `forgetExtent`.
    virtual std::uint8_t areaMarks() const { return 0; }
    /// The children that a touch-bound or sought node could be found through within `area` of
    /// this node's space, front to back, added to `found`: a child is passed over where the
    /// reaches of all such nodes at and below it lie outside the area. Without an area, all the
    /// children. With `marks`, only the children that a sought node carrying one of them could be
    /// found through. With `alsoBare`, also every child that holds no touch-bound or sought node,
    /// such as a plain picture, whose whereabouts no search knows.
    /// Its cost grows with the children near the area, the bare ones and what changed since the
    /// last query, not with the children elsewhere, nor, with `marks`, with those that carry none
    /// of them.
    void childrenTouchableIn(const std::optional<Rect>& area, std::vector<Node*>& found,
                             std::uint8_t marks = 0, bool alsoBare = false);
    /// The same children, handed to `visit` in turn while it answers true; answers whether it
    /// always did. Where many are near the area, it reads no further than it hands. With
    /// `inFrontOf`, a child, only those drawn after it.
    bool visitChildrenTouchableIn(const std::optional<Rect>& area,
                                  const std::function<bool(Node*)>& visit, std::uint8_t marks = 0,
                                  bool alsoBare = false, const Node* inFrontOf = nullptr);
    /// Brings what touch queries know of this node, and of all below it that changed, up to date;
    /// a query does it itself, but after building thousands of nodes it costs as much as that.
    void settleTouches();
    /// Answering true claims the touch: its moves and its end come here.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}

    // Drawing

    /// Adds the node and its children to the frame. `alpha` (0 to 1) is what ancestors pass on.
    virtual void visit(DrawList& list, const Affine& parentToScreen, double parentAlpha);

    std::uint64_t id() const { return _id; }
    Life& life() const { return *_life; }

protected:
    /// For the constructor and the destructor of a class with a `NodeKind` bit.
    void markKind(std::uint16_t bit) { _kinds |= bit; }
    void unmarkKind(std::uint16_t bit) { _kinds &= static_cast<std::uint16_t>(~bit); }
    /// Adds the node's own look to the frame; `alpha` is above 0 and at most 1.
    virtual void draw(DrawList&, const Affine& /*toScreen*/, double /*alpha*/) {}
    /// For a kind whose `visit` may show something even at opacity 0.
    void drawWhenClear(bool draws);
    /// The children that `visit` draws, back to front, where this node is drawn by `toScreen` and
    /// passes `alpha` on to them: all of them, unless a kind knows of some that change no pixel.
    virtual const std::vector<Node*>& drawnChildren(const Affine& /*toScreen*/, double /*alpha*/) {
        return children();
    }
    /// From now on `childChanged` is called for each child that comes, goes, moves, changes its
    /// depth or comes to draw elsewhere, or more or less, by the setters here or `forgetExtent`.
    void hearChildren() { _hearsChildren = true; }
    /// Called as the change is made: the child may be on its way to another parent, or freed after
    /// the step. It must not change the tree.
    virtual void childChanged(Node& /*child*/) {}
    /// A kind calls this whenever it comes to draw elsewhere, or more or less, than before, by
    /// anything but the setters here, which call it themselves. A frame passes over a node whose
    /// whole drawing lay off the screen and that has not been changed since.
    /// It also tells the parent that what can be touched below it may have changed.
    void forgetExtent() {
        if (_parent && _parent->_hearsChildren) {
            _parent->childChanged(*this);
        }
        _extentKnown = false;
        _forgottenAfter = _extentsMeasured;
        // An ancestor forgotten since the last measuring had all its own ancestors forgotten then,
        // and a node whose touch reach is stale has the reach of all its ancestors stale too.
        Node* child = this;
        for (Node* node = _parent; node; child = node, node = node->_parent) {
            const bool forgotten = node->_forgottenAfter == _extentsMeasured;
            if (forgotten && child->_reachStale) {
                break;
            }
            if (!forgotten) {
                node->_extentKnown = false;
                node->_forgottenAfter = _extentsMeasured;
            }
            if (!std::exchange(child->_reachStale, true) && node->_crowd) {
                node->loosen(*child);
            }
        }
    }
    /// Draws a hidden node as if it were shown, such as a clip's outline.
    static void visitHidden(Node& node, DrawList& list, const Affine& parentToScreen,
                            double parentAlpha);

private:
    friend class Scheduler;
    friend class Stage;

    /// Where touch-bound contents lie: a box, none, or everywhere.
    struct TouchReach {
        Rect box;
        bool any = false;
        bool everywhere = false;
        /// The `areaMarks` of all sought nodes within.
        std::uint8_t marks = 0;

        void add(const Rect& more);
        void add(const TouchReach& more);
        bool meets(const Rect& area) const { return everywhere || (any && box.intersects(area)); }
        /// Whether nothing within could be found by a search.
        bool isBare() const { return !any && !everywhere; }
        /// Whether what a query for `marks`, if any, within `area`, if any, finds may be here.
        bool meets(const std::optional<Rect>& area, std::uint8_t wanted) const {
            return (wanted == 0 || (marks & wanted) != 0) && (!area || meets(*area));
        }
    };
    struct Crowd;
    static constexpr std::uint32_t kUnlisted = UINT32_MAX;

    /// The child came or changed its depth: the children are to be put in order again.
    void noteMoved(Node& child);
    /// Of a node of many children: the block that holds the child is to be measured again.
    void loosen(const Node& child);
    void detach();
    void markRemoved();
    Rect cascadeBox(const Affine& transform) const;
    /// In the node's own space: its content if it is touch-bound or sought, and the touch reach of
    /// its children, which have settled.
    TouchReach touchReach() const;
    TouchReach ownTouchReach() const;
    TouchReach touchReachInParent() const;

    // What every step and every frame reads comes first, so that it shares cache lines.
    Point _point;
    Point _scaling{1, 1};
    double _rotation = 0;
    double _alpha = 255;
    Color _tint;
    bool _shown = true;
    bool _passesOpacity = false;
    // Three flags that no setter takes by reference share a byte, so that a node's flags and its
    // kinds end where its transform's doubles begin.
    bool _mirroredX : 1 = false;
    bool _mirroredY : 1 = false;
    bool _hearsChildren : 1 = false;
    bool _touchBound = false;
    bool _leaving = false;
    bool _drawsWhenClear = false;
    bool _extentKnown = false;
    mutable bool _shapeChanged = true;
    mutable bool _orderChanged = false;
    /// Whether `_touchReach` is to be measured again, as the node or something below it changed
    /// since the parent last settled.
    bool _reachStale = false;
    std::uint16_t _kinds = 0;
    mutable Affine _shape;  ///< `toParent` without the position.
    double _depth = 0;
    /// In the parent's space: around all that the node and its children drew when last walked.
    Rect _extent;
    /// How many extents had been measured, in all nodes, when this one was last forgotten.
    std::uint64_t _forgottenAfter = 0;
    inline static std::uint64_t _extentsMeasured = 1;
    mutable std::vector<Node*> _children;
    Size _content;
    Point _pivot;
    Point _skewing;
    Node* _parent = nullptr;
    std::uint64_t _arrival = 0;
    std::uint64_t _id;
    Life* _life;
    /// Where the stage keeps it; none for a node of its own.
    std::uint32_t _slot = kUnlisted;
    /// Where a parent of many children keeps this one; none under any other.
    std::uint32_t _crowdSlot = kUnlisted;
    std::vector<struct Run*> _runs;
    struct Update* _update = nullptr;
    /// `touchReach` in the parent's space, as it was when the parent last settled.
    TouchReach _touchReach;
    /// What only a node of many children keeps; made as it gets them.
    std::unique_ptr<Crowd> _crowd;
};

/// Hands a new node to the stage, which keeps it until it has a parent.
void adoptNode(std::unique_ptr<Node> node);

template <std::derived_from<Node> T, class... Args>
T& make(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& node = *owned;
    adoptNode(std::move(owned));
    return node;
}

}  // namespace daytrip
