#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/Error.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace daytrip {

namespace {
constexpr std::size_t kCacheLine = 64;
/// What a visit reads of a node: the node's own fields, and a sprite's after them.
constexpr std::size_t kHotBytes = sizeof(Sprite);
/// Children out of place beyond this many are sorted rather than slid into place one by one.
constexpr std::size_t kMostSlid = 16;
/// A node of more children than this keeps them in blocks for touch queries, of this many each,
/// and which of them came or moved; one of fewer reads them all instead.
constexpr std::size_t kFewChildren = 64;
constexpr std::size_t kBlockSize = 32;
/// Blocks go in groups of this many, each with the touch reach of all its blocks, so that a query
/// among tens of thousands of children passes over a whole group at once.
constexpr std::size_t kGroupSize = 32;
/// Where more than one child in this many is near, they are taken in order rather than sorted.
constexpr std::size_t kMostNear = 8;

}  // namespace

/// A node's many children, in blocks of `kBlockSize` with the touch reach of all in each, and the
/// blocks in groups of `kGroupSize`, so that a query passes over a whole group or block at once
/// and a change is measured again within its block and group; and the few of them to put in
/// order.
struct Node::Crowd {
    struct Block {
        TouchReach reach;
        /// How many members hold nothing that a search by area could find.
        std::uint32_t bare = 0;
        bool loose = false;
    };

    void enter(Node& child) {
        child._crowdSlot = static_cast<std::uint32_t>(members.size());
        members.push_back(&child);
        if (child._crowdSlot % kBlockSize == 0) {
            if (blocks.size() % kGroupSize == 0) {
                groups.emplace_back();
            }
            blocks.emplace_back();
        }
        loosen(child._crowdSlot / kBlockSize);
    }

    /// The last child takes the place of the one that leaves.
    void leave(Node& child) {
        const std::uint32_t slot = child._crowdSlot;
        Node* last = members.back();
        members[slot] = last;
        last->_crowdSlot = slot;
        child._crowdSlot = kUnlisted;
        members.pop_back();
        loosen(slot / kBlockSize);
        if (members.size() % kBlockSize == 0) {
            blocks.pop_back();
            if (blocks.size() % kGroupSize == 0) {
                groups.pop_back();
            }
        } else {
            loosen(static_cast<std::uint32_t>(members.size() / kBlockSize));
        }
    }

    void loosen(std::uint32_t block) {
        if (block < blocks.size() && !std::exchange(blocks[block].loose, true)) {
            loosened.push_back(block);
        }
    }

    /// Calls `each` with the index of every block that `wanted` takes, of the groups that it takes.
    template <class Wanted, class Each>
    void forBlocks(const Wanted& wanted, const Each& each) const {
        for (std::size_t group = 0; group < groups.size(); ++group) {
            if (!wanted(groups[group])) {
                continue;
            }
            const std::size_t last = std::min(blocks.size(), (group + 1) * kGroupSize);
            for (std::size_t block = group * kGroupSize; block < last; ++block) {
                if (wanted(blocks[block])) {
                    each(block);
                }
            }
        }
    }

    std::span<Node* const> membersOf(std::size_t block) const {
        const std::size_t first = block * kBlockSize;
        return std::span(members).subspan(first, std::min(kBlockSize, members.size() - first));
    }

    /// The few children that came or changed their depth since the children were last put in
    /// order; empty when more did, or none.
    std::vector<Node*> moved;
    std::vector<Node*> members;
    std::vector<Block> blocks;
    /// The reach of each `kGroupSize` blocks; it may hold more than they do, where the last of
    /// them has gone since.
    std::vector<Block> groups;
    /// Blocks to measure anew; some may have gone or been measured since.
    std::vector<std::uint32_t> loosened;
    /// `touchReach`, which only grows: thousands of children are not measured again for one that
    /// moved.
    TouchReach reach;
};

void Node::TouchReach::add(const Rect& more) {
    if (!any) {
        box = more;
        any = true;
        return;
    }
    const double left = std::min(box.x, more.x);
    const double bottom = std::min(box.y, more.y);
    box = {left, bottom, std::max(box.right(), more.right()) - left,
           std::max(box.top(), more.top()) - bottom};
}

void Node::TouchReach::add(const TouchReach& more) {
    everywhere = everywhere || more.everywhere;
    marks |= more.marks;
    if (more.any) {
        add(more.box);
    }
}

void Life::destroy() {
    delete this;
}

void throwEmptyRef() {
    throw Error("a node that is absent or has been removed was used");
}

void adoptNode(std::unique_ptr<Node> node) {
    Stage::current().adopt(std::move(node));
}

Node::Node() : _id(Stage::current().nextNumber()), _life(new Life) {}

Node::~Node() {
    // Only a node whose constructor threw, or one that lives on the stack, gets here unremoved.
    if (isAlive()) {
        removeAllChildren();
        detach();
        markRemoved();
    }
    _life->release();
}

Node& Node::to(Node& parent) {
    if (!isAlive() || !parent.isAlive()) {
        throwEmptyRef();
    }
    if (parent.isInside(*this)) {
        throw Error("a node cannot be put inside itself");
    }
    detach();
    _parent = &parent;
    _arrival = Stage::current().nextNumber();
    parent._children.push_back(this);
    if (parent._crowd) {
        parent._crowd->enter(*this);
    } else if (parent._children.size() > kFewChildren) {
        parent._crowd = std::make_unique<Crowd>();
        for (Node* child : parent._children) {
            parent._crowd->enter(*child);
        }
    }
    parent.noteMoved(*this);
    forgetExtent();
    return *this;
}

Node& Node::to(Node& parent, double z) {
    _depth = z;
    return to(parent);
}

Node& Node::changeParent(Node& parent) {
    const Point place = parent.convertToNodeSpace(worldpoint());
    return to(parent).p(place);
}

Node& Node::changeParent(Node& parent, double z) {
    _depth = z;
    return changeParent(parent);
}

void Node::detach() {
    if (_parent) {
        // The reach is measured again in the next parent.
        _reachStale = false;
        if (_crowdSlot != kUnlisted) {
            _parent->_crowd->leave(*this);
        }
        if (_parent->_hearsChildren) {
            _parent->childChanged(*this);
        }
        _parent->forgetExtent();
        // Sought from the last child, drawn in front, where what a touch takes from among
        // thousands lies.
        std::vector<Node*>& siblings = _parent->_children;
        if (const auto at = std::find(siblings.rbegin(), siblings.rend(), this);
            at != siblings.rend()) {
            siblings.erase(std::next(at).base());
        }
        _parent = nullptr;
    }
}

void Node::remove() {
    if (!isAlive() || _leaving) {
        return;
    }
    for (Node* node : subtree()) {
        // An earlier hook may have removed this node, or carried it to safety.
        if (node->isAlive() && node->isInside(*this) && !std::exchange(node->_leaving, true)) {
            Stage::current().guarded([node] { node->onDestructor(); });
        }
    }
    detach();
    for (Node* node : subtree()) {
        node->markRemoved();
    }
}

void Node::markRemoved() {
    stopAllActions();
    stopUpdate();
    _life->alive = false;
    _parent = nullptr;
    _children.clear();
    _crowd.reset();
    Stage::current().noteRemoval(_slot);
}

void Node::removeAllChildren() {
    for (Node* child : getChildren()) {
        child->remove();
    }
}

bool Node::isInside(const Node& ancestor) const {
    const Node* node = this;
    while (node && node != &ancestor) {
        node = node->_parent;
    }
    return node != nullptr;
}

bool Node::isBehind(const Node* a, const Node* b) {
    return a->_depth != b->_depth ? a->_depth < b->_depth : a->_arrival < b->_arrival;
}

bool Node::isDrawnBefore(const Node* a, const Node* b) {
    std::vector<const Node*> aWay;
    for (const Node* at = a; at; at = at->_parent) {
        aWay.push_back(at);
    }
    const Node* bBranch = nullptr;
    for (const Node* at = b; at; bBranch = at, at = at->_parent) {
        const auto common = std::ranges::find(aWay, at);
        if (common != aWay.end()) {
            return common != aWay.begin() && bBranch && isBehind(*(common - 1), bBranch);
        }
    }
    return false;
}

void Node::noteMoved(Node& child) {
    if (_hearsChildren) {
        childChanged(child);
    }
    const bool first = !std::exchange(_orderChanged, true);
    if (!_crowd) {
        return;
    }
    std::vector<Node*>& moved = _crowd->moved;
    if (first) {
        moved.clear();
        moved.push_back(&child);
    } else if (!moved.empty() && std::ranges::find(moved, &child) == moved.end()) {
        if (moved.size() < kMostSlid) {
            moved.push_back(&child);
        } else {
            moved.clear();
        }
    }
}

void Node::loosen(const Node& child) {
    _crowd->loosen(child._crowdSlot / kBlockSize);
}

const std::vector<Node*>& Node::children() const {
    if (!std::exchange(_orderChanged, false)) {
        return _children;
    }
    const auto behind = &Node::isBehind;
    // Where a few of many children came or moved, only they are put in place: the others are in
    // order, and are compared with them only as a search among them goes. What came is found at
    // the end. One that has left since is not found, and then all are sorted. The list keeps its
    // room, so that a steady frame does not allocate.
    if (_crowd) {
        std::vector<Node*>& moved = _crowd->moved;
        std::size_t taken = 0;
        for (; taken < moved.size(); ++taken) {
            const auto at = std::find(_children.rbegin(), _children.rend(), moved[taken]);
            if (at == _children.rend()) {
                break;
            }
            _children.erase(std::next(at).base());
        }
        const bool placed = !moved.empty() && taken == moved.size();
        if (placed) {
            for (Node* child : moved) {
                _children.insert(
                    std::upper_bound(_children.begin(), _children.end(), child, behind), child);
            }
        } else {
            _children.insert(_children.end(), moved.begin(),
                             moved.begin() + static_cast<std::ptrdiff_t>(taken));
        }
        moved.clear();
        if (placed) {
            return _children;
        }
    }
    // Mostly a few are out of place, so each is slid into the sorted ones before it. Where many
    // are, as when a holder of thousands is built, sliding would cost the square of them.
    std::size_t outOfPlace = 0;
    for (std::size_t i = 1; i < _children.size(); ++i) {
        outOfPlace += behind(_children[i], _children[i - 1]) ? 1 : 0;
    }
    if (outOfPlace > kMostSlid) {
        std::ranges::stable_sort(_children, behind);
    }
    for (auto next = _children.begin(); next != _children.end(); ++next) {
        if (next != _children.begin() && behind(*next, *(next - 1))) {
            std::rotate(std::upper_bound(_children.begin(), next, *next, behind), next, next + 1);
        }
    }
    return _children;
}

std::vector<Node*> Node::subtree() {
    std::vector<Node*> nodes{this};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::vector<Node*>& below = nodes[i]->children();
        nodes.insert(nodes.end(), below.begin(), below.end());
    }
    return nodes;
}

Node& Node::z(double depth) {
    if (std::exchange(_depth, depth) != depth && _parent) {
        _parent->noteMoved(*this);
    }
    return *this;
}

Node& Node::anchor(Point fraction) {
    _pivot = fraction;
    _shapeChanged = true;
    forgetExtent();
    return *this;
}

Node& Node::scale(double x, double y) {
    _scaling = {x, y};
    _shapeChanged = true;
    forgetExtent();
    return *this;
}

Node& Node::rotate(double angle) {
    _rotation = angle;
    _shapeChanged = true;
    forgetExtent();
    return *this;
}

Node& Node::skew(double x, double y) {
    _skewing = {x, y};
    _shapeChanged = true;
    forgetExtent();
    return *this;
}

Node& Node::contentSize(Size size) {
    _content = size;
    _shapeChanged = true;
    forgetExtent();
    return *this;
}

Node& Node::opacity(double value) {
    const double before = std::exchange(_alpha, std::clamp(value, 0.0, 255.0));
    // Only what is clear is passed over, so the extent holds while the node stays seen.
    if ((before > 0) != (_alpha > 0)) {
        forgetExtent();
    }
    return *this;
}

Node& Node::cascadeOpacity(bool passOn) {
    if (std::exchange(_passesOpacity, passOn) != passOn) {
        forgetExtent();
    }
    return *this;
}

Node& Node::color(Color tint) {
    _tint = tint;
    return *this;
}

Node& Node::flipX(bool mirrored) {
    if (_mirroredX != mirrored) {
        _mirroredX = mirrored;
        forgetExtent();
    }
    return *this;
}

Node& Node::flipY(bool mirrored) {
    if (_mirroredY != mirrored) {
        _mirroredY = mirrored;
        forgetExtent();
    }
    return *this;
}

Node& Node::visible(bool shown) {
    if (std::exchange(_shown, shown) != shown) {
        forgetExtent();
    }
    return *this;
}

void Node::drawWhenClear(bool draws) {
    if (std::exchange(_drawsWhenClear, draws) != draws) {
        forgetExtent();
    }
}

void Node::visitHidden(Node& node, DrawList& list, const Affine& parentToScreen,
                       double parentAlpha) {
    const bool shown = std::exchange(node._shown, true);
    node.visit(list, parentToScreen, parentAlpha);
    node._shown = shown;
}

bool Node::isShown() const {
    return _shown && (!_parent || _parent->isShown());
}

void Node::display(std::string_view path) {
    throw Error("this node cannot show the picture " + std::string(path));
}

Affine Node::toParent() const {
    if (std::exchange(_shapeChanged, false)) {
        if (_rotation == 0 && _skewing == Point{}) {
            // The product below, without its multiplications by zero.
            _shape = {_scaling.x,
                      0,
                      0,
                      _scaling.y,
                      _scaling.x * (-_pivot.x * cw()),
                      _scaling.y * (-_pivot.y * ch())};
            return {_shape.a, 0, 0, _shape.d, _shape.tx + _point.x, _shape.ty + _point.y};
        }
        Affine shape{_scaling.x, 0, 0, _scaling.y};
        if (_rotation != 0) {
            const double sine = std::sin(radians(_rotation));
            const double cosine = std::cos(radians(_rotation));
            shape = Affine{cosine, -sine, sine, cosine} * shape;
        }
        if (_skewing != Point{}) {
            shape = shape * Affine{1, std::tan(radians(_skewing.y)), std::tan(radians(_skewing.x))};
        }
        _shape = shape * Affine{1, 0, 0, 1, -_pivot.x * cw(), -_pivot.y * ch()};
    }
    return {_shape.a, _shape.b, _shape.c, _shape.d, _shape.tx + _point.x, _shape.ty + _point.y};
}

Affine Node::toWorld() const {
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

Point Node::worldpoint() const {
    return _parent ? _parent->convertToWorldSpace(_point) : _point;
}

Rect Node::getBoundingBox() const {
    return toParent().bounds({0, 0, cw(), ch()});
}

Rect Node::getBoundingBoxWorld() const {
    return toWorld().bounds({0, 0, cw(), ch()});
}

Rect Node::getCascadeBoundingBox() const {
    return cascadeBox(toWorld());
}

Rect Node::cascadeBox(const Affine& transform) const {
    Rect box = transform.bounds({0, 0, cw(), ch()});
    for (const Node* child : _children) {
        if (child->_shown) {
            box = box.united(child->cascadeBox(transform * child->toParent()));
        }
    }
    return box;
}

bool Node::isTouchInside(Point world) const {
    const Rect content{0, 0, cw(), ch()};
    const Affine transform = toWorld();
    return !transform.bounds(content).empty() && content.contains(transform.inverse().apply(world));
}

ActionHandle Node::line(Steps steps) {
    return runAction(A::line(std::move(steps)));
}

ActionHandle Node::cycle(Steps steps, int times) {
    return runAction(A::cycle(std::move(steps), times));
}

ActionHandle Node::runAction(const Step& step) {
    return Stage::current().scheduler().run(*this, step);
}

ActionHandle Node::plan(std::function<void()> callback, double seconds) {
    return line({delay(seconds), fn(std::move(callback))});
}

Node& Node::stopAllActions() {
    Scheduler::stopAll(*this);
    return *this;
}

void Node::onUpdate(std::function<void(double)> callback, int priority) {
    Stage::current().scheduler().schedule(*this, std::move(callback), priority);
}

void Node::stopUpdate() {
    Scheduler::unschedule(*this);
}

Node& Node::render() {
    onRender();
    return *this;
}

Node& Node::bindTouch() {
    if (!std::exchange(_touchBound, true)) {
        forgetExtent();
    }
    return *this;
}

Node& Node::unbindTouch() {
    if (std::exchange(_touchBound, false)) {
        forgetExtent();
    }
    return *this;
}

void Node::settleTouches() {
    // A child whose reach is stale is settled first, and has all its ancestors' reach stale: the
    // tree does not change meanwhile.
    const auto settle = [](Node& child) {
        if (std::exchange(child._reachStale, false)) {
            child.settleTouches();
            child._touchReach = child.touchReachInParent();
        }
    };
    if (!_crowd) {
        for (Node* child : _children) {
            settle(*child);
        }
        return;
    }
    Crowd& crowd = *_crowd;
    for (const std::uint32_t index : crowd.loosened) {
        if (index >= crowd.blocks.size() || !crowd.blocks[index].loose) {
            continue;
        }
        Crowd::Block& block = crowd.blocks[index];
        block.loose = false;
        block.reach = {};
        block.bare = 0;
        for (Node* member : crowd.membersOf(index)) {
            settle(*member);
            block.reach.add(member->_touchReach);
            block.bare += member->_touchReach.isBare() ? 1 : 0;
        }
        crowd.reach.add(block.reach);
        crowd.groups[index / kGroupSize].loose = true;
    }
    for (const std::uint32_t index : crowd.loosened) {
        const std::size_t first = index / kGroupSize * kGroupSize;
        if (first >= crowd.blocks.size() ||
            !std::exchange(crowd.groups[first / kGroupSize].loose, false)) {
            continue;
        }
        Crowd::Block& group = crowd.groups[first / kGroupSize];
        group.reach = {};
        group.bare = 0;
        const std::size_t last = std::min(crowd.blocks.size(), first + kGroupSize);
        for (std::size_t block = first; block < last; ++block) {
            group.reach.add(crowd.blocks[block].reach);
            group.bare += crowd.blocks[block].bare;
        }
    }
    crowd.loosened.clear();
    crowd.reach.add(ownTouchReach());
}

Node::TouchReach Node::ownTouchReach() const {
    TouchReach own;
    if (_touchBound || isSoughtByArea()) {
        if (const std::optional<Rect> area = reach()) {
            own.add(Affine{}.bounds(*area));
        } else {
            own.everywhere = true;
        }
        own.marks = isSoughtByArea() ? areaMarks() : 0;
    }
    return own;
}

Node::TouchReach Node::touchReach() const {
    if (_crowd) {
        return _crowd->reach;
    }
    TouchReach reach = ownTouchReach();
    for (const Node* child : _children) {
        reach.add(child->_touchReach);
    }
    return reach;
}

Node::TouchReach Node::touchReachInParent() const {
    const TouchReach inner = touchReach();
    TouchReach reach;
    if (!inner.any && !inner.everywhere) {
        return reach;
    }
    const Affine shape = toParent();
    reach.marks = inner.marks;
    // A collapsed transform hit-tests through an inverse that only undoes its shift.
    if (inner.everywhere || !shape.invertible()) {
        reach.everywhere = true;
        return reach;
    }
    reach.add(shape.bounds(inner.box));
    return reach;
}

void Node::childrenTouchableIn(const std::optional<Rect>& area, std::vector<Node*>& found,
                               std::uint8_t marks, bool alsoBare) {
    visitChildrenTouchableIn(
        area,
        [&found](Node* child) {
            found.push_back(child);
            return true;
        },
        marks, alsoBare);
}

bool Node::visitChildrenTouchableIn(const std::optional<Rect>& area,
                                    const std::function<bool(Node*)>& visit, std::uint8_t marks,
                                    bool alsoBare, const Node* inFrontOf) {
    settleTouches();
    const auto drawnAfter = [inFrontOf](const Node* child) {
        return !inFrontOf || isBehind(inFrontOf, child);
    };
    const auto wanted = [&](const TouchReach& reach) {
        return reach.meets(area, marks) || (alsoBare && reach.isBare());
    };
    const auto inOrder = [&] {
        const std::vector<Node*>& all = children();
        for (auto child = all.rbegin(); child != all.rend() && drawnAfter(*child); ++child) {
            if (wanted((*child)->_touchReach) && !visit(*child)) {
                return false;
            }
        }
        return true;
    };
    if ((!area && marks == 0) || !_crowd) {
        return inOrder();
    }
    const Crowd& crowd = *_crowd;
    std::size_t inNearBlocks = 0;
    const auto blockWanted = [&](const Crowd::Block& block) {
        return block.reach.meets(area, marks) || (alsoBare && block.bare > 0);
    };
    crowd.forBlocks(blockWanted,
                    [&](std::size_t block) { inNearBlocks += crowd.membersOf(block).size(); });
    if (inNearBlocks * kMostNear > _children.size()) {
        // Many may be near, as where the area holds much of them: the children are in order
        // already.
        return inOrder();
    }
    std::vector<Node*> found;
    crowd.forBlocks(blockWanted, [&](std::size_t block) {
        for (Node* member : crowd.membersOf(block)) {
            if (wanted(member->_touchReach) && drawnAfter(member)) {
                found.push_back(member);
            }
        }
    });
    // Front to back, as the children are drawn the other way.
    std::ranges::sort(found, [](const Node* a, const Node* b) { return isBehind(b, a); });
    return std::ranges::all_of(found, visit);
}

// Every node of every frame comes this way, so what it calls is built into it.
[[gnu::flatten]] void Node::visit(DrawList& list, const Affine& parentToScreen,
                                  double parentAlpha) {
    const double alpha = parentAlpha * _alpha * (1.0 / 255);
    if (!_shown || (alpha <= 0 && (_passesOpacity || _children.empty()))) {
        return;
    }
    list.willRead(this, kHotBytes);
    const Affine toScreen = parentToScreen * toParent();
    const double passedOn = _passesOpacity ? alpha : parentAlpha;
    if (_children.empty()) {
        if (alpha > 0) {
            draw(list, toScreen, std::min(alpha, 1.0));
        }
        return;
    }
    const std::vector<Node*>& all = drawnChildren(toScreen, passedOn);
    list.willRead(all.data(), std::span(all).size_bytes());
    const bool culls = list.culls();
    // From the screen back to this node's space, for the children's extents; none where the
    // inverse is no inverse.
    const bool keepsExtents = culls && passedOn > 0 && toScreen.invertible();
    std::optional<Affine> fromScreen;
    const auto visitChild = [&](std::size_t i) {
        // The next sibling is fetched while this one is visited: the walk waits on memory.
        if (i + 1 < all.size()) {
            const auto next = reinterpret_cast<std::uintptr_t>(all[i + 1]);
            for (std::size_t line = 0; line < kHotBytes; line += kCacheLine) {
                __builtin_prefetch(reinterpret_cast<const void*>(next + line));
            }
        }
        // A hidden or clear node draws nothing, whatever its kind; asking it would read more of it.
        Node& next = *all[i];
        if (!next._shown ||
            !(next._alpha * passedOn > 0 || !next._children.empty() || next._drawsWhenClear)) {
            return;
        }
        // A node without children decides as quickly by itself whether it can be seen.
        if (!culls || next._children.empty()) {
            next.visit(list, toScreen, passedOn);
        } else if (next._extentKnown) {
            // Unchanged since it was last walked: wholly off the screen, it has nothing to add.
            if (list.sees(toScreen, next._extent)) {
                next.visit(list, toScreen, passedOn);
            }
        } else {
            const Rect drawn = list.extentOf([&] { next.visit(list, toScreen, passedOn); });
            if (keepsExtents) {
                if (!fromScreen) {
                    fromScreen = toScreen.inverse();
                }
                next._extent = fromScreen->bounds(drawn);
                next._extentKnown = true;
                ++_extentsMeasured;
            }
        }
    };
    std::size_t child = 0;
    for (; child < all.size() && all[child]->_depth < 0; ++child) {
        visitChild(child);
    }
    if (alpha > 0) {
        draw(list, toScreen, std::min(alpha, 1.0));
    }
    for (; child < all.size(); ++child) {
        visitChild(child);
    }
}

}  // namespace daytrip
