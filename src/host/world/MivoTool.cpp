#include "host/world/MivoTool.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/Error.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/util/Globals.h"
#include "host/util/PT.h"
#include "host/util/Sound.h"
#include "host/util/Tool.h"
#include "host/world/Population.h"
#include "host/world/Scroller.h"

namespace daytrip {
namespace {

constexpr double kFixedZ = 1e6;
/// After every other per-frame callback, which may have moved the world.
constexpr int kLastPriority = 1000;

/// The screen box `world`, with a little for rounding, in the space that `toWorld` leaves; none
/// where that space is turned or cannot be told, so that nothing there is passed over: a box that
/// is upright on the screen is not in it.
std::optional<Rect> searchIn(const Affine& toWorld, const Rect& world) {
    constexpr double kRounding = 1;
    const Rect wider{world.x - kRounding, world.y - kRounding, world.width + 2 * kRounding,
                     world.height + 2 * kRounding};
    const bool finite = std::isfinite(wider.x) && std::isfinite(wider.y) &&
                        std::isfinite(wider.width) && std::isfinite(wider.height);
    if (!finite || toWorld.b != 0 || toWorld.c != 0 || !toWorld.invertible()) {
        return {};
    }
    return toWorld.inverse().bounds(wider);
}

/// Of the roles and things under one parent that take drops, a release is offered to no more
/// than this many of the frontmost near it: a child does not aim at those under them, deep in a
/// heap.
constexpr std::size_t kMostLooseTakers = 32;

/// The children of a node that may hold an item near the area, front to back, as
/// `childrenTouchableIn` finds them; with `mostLoose`, every one that holds a fixed item, and
/// of the rest only the frontmost so many.
std::vector<Node*> childrenNear(Node& node, const std::optional<Rect>& area, std::uint8_t marks,
                                std::optional<std::size_t> mostLoose) {
    std::vector<Node*> near;
    if (!mostLoose) {
        node.childrenTouchableIn(area, near, marks);
        return near;
    }
    node.childrenTouchableIn(area, near, Item::kindMark(ItemKind::StaticNode));
    std::size_t handed = 0;
    node.visitChildrenTouchableIn(
        area,
        [&](Node* child) {
            if (std::ranges::find(near, child) == near.end()) {
                near.push_back(child);
            }
            return ++handed < *mostLoose;
        },
        marks);
    std::ranges::sort(near, [](const Node* a, const Node* b) { return Node::isBehind(b, a); });
    return near;
}

// Only the children that have an item near the box are walked, as a touch walks only what lies
// near the finger.
void collectItems(Node& node, const Affine& parentToWorld, const Rect& world,
                  std::initializer_list<ItemKind> kinds, std::uint8_t marks,
                  std::optional<std::size_t> mostLoose, std::vector<Item*>& found) {
    if (!node.isVisible()) {
        return;
    }
    if (node.hasChildren()) {
        const Affine toWorld = parentToWorld * node.toParent();
        for (Node* child : childrenNear(node, searchIn(toWorld, world), marks, mostLoose)) {
            collectItems(*child, toWorld, world, kinds, marks, mostLoose, found);
        }
    }
    auto* item = node.as<Item>();
    if (item && std::ranges::count(kinds, item->_myType) > 0 &&
        (marks == 0 || (item->areaMarks() & marks) != 0)) {
        const Rect box = item->getInteractiveBox();
        if (!box.empty() && box.intersects(world)) {
            found.push_back(item);
        }
    }
}

/// What `MivoTool::getNodesByRect` gives, of only the items that carry one of `marks`; with
/// `mostLoose`, of the roles and things under each parent only the frontmost so many.
std::vector<Item*> itemsIn(const Rect& world, std::initializer_list<ItemKind> kinds,
                           std::uint8_t marks, std::optional<std::size_t> mostLoose = {}) {
    std::vector<Item*> found;
    Node& root = MivoTool::rootNode();
    const Node* parent = root.getParent();
    collectItems(root, parent ? parent->toWorld() : Affine{}, world, kinds, marks, mostLoose,
                 found);
    return found;
}

}  // namespace

void MivoTool::init(WorldRoot& root, BaseMainLayer& layer) {
    Host::current().director().rootNode = root;
    layer._bg = root;
    root._fixedNode = make<FixedNode>();
    Node& fixed = root._fixedNode->to(root, kFixedZ).scale(1 / MARKET_BG_SCALE2);
    root._mask = Tool::loadMask(V::fullSize(), kBlack, 0).to(fixed);
    root.holdFixedNode();
    // As the scene's first action, the coasting runs before whatever follows the view.
    fixed.cycle({fn([&layer] { layer.scroller().step(); })});
    fixed.onUpdate(
        [&root, lastX = root.px()](double) mutable {
            root.holdFixedNode();
            if (std::exchange(lastX, root.px()) != root.px()) {
                startSetSoundArea();
            }
        },
        kLastPriority);
    sound::setSoundAreaCenter({});
    startSetSoundArea();
}

WorldRoot& MivoTool::rootNode() {
    return *Host::current().director().rootNode;
}

BaseMainLayer& MivoTool::mainLayer() {
    BaseMainLayer* layer = Host::current().director().mainLayer;
    if (!layer) {
        throw Error("no place is open");
    }
    return *layer;
}

bool MivoTool::hasWorld() {
    return Host::current().director().rootNode.get() != nullptr;
}

Item& MivoTool::loadUI(const Value& row, Node& parent) {
    return mainLayer().population().buildRow(row, parent);
}

Movable& MivoTool::loadDynamic(std::string_view type, const Params& params, Node& parent) {
    return dynamic_cast<Movable&>(loadUI({{"node", type}, {"params", params}}, parent));
}

void MivoTool::attach(StaticNode& item, Node& parent, std::string_view type, bool hasTouchHooks) {
    mainLayer().population().attachStatic(item, parent, type, hasTouchHooks);
}

void MivoTool::saveData(Movable& node, std::optional<Point> pos, Node* parent) {
    Node& space = parent ? *parent : *node.getParent();
    if (!space.isInside(rootNode())) {
        node.updateNodeData();
        return;
    }
    // A node that is drawn on the world root for an item stays that item's.
    if (Item* around = itemAround(&space); around || parent) {
        node.setOwner(around);
    }
    mainLayer().population().file(node, node.owner(), space,
                                  pos ? *pos : space.convertToNodeSpace(node.worldpoint()));
}

void MivoTool::removeData(Movable& node) {
    mainLayer().population().forget(node);
    node.setOwner(nullptr);
}

void MivoTool::sendRole(Movable& role, const Destination& destination) {
    mainLayer().population().send(role, destination);
}

void MivoTool::pickNode(Movable& node) {
    node.pickUp();
}

void MivoTool::changeParentToRootNode(Movable& node, Item& owner, std::optional<Point> point) {
    WorldRoot& root = rootNode();
    const Point world = point ? owner.convertToWorldSpace(*point) : node.worldpoint();
    node.settle();
    node.to(root).p(root.convertToNodeSpace(world)).scale(node._size);
    node.z(defaultDepth(root, node.getBoundingBox().y));
    node.setOwner(&owner);
    node.updateNodeData();
}

void MivoTool::childToMainLayerBg(Node& node, Item& item, Point point, std::optional<double> size,
                                  std::optional<double> z) {
    const Point place = rootNode().convertToNodeSpace(item.convertToWorldSpace(point));
    node.to(rootNode(), z.value_or(-10 * place.y)).p(place).scale(size.value_or(item._size));
}

Point MivoTool::getFloorPoint(const Node& node) {
    BaseMainLayer& layer = mainLayer();
    const Node& floor = layer.getFloorNode(&node);
    const Point foot = floor.convertToNodeSpace(node.getBoundingBoxWorld().bottomCenter());
    const Point anchor = floor.convertToNodeSpace(node.worldpoint());
    return PT::restingPoint(foot, layer.getFloorEdgePos(&node)) + (anchor - foot);
}

std::optional<double> MivoTool::placeNodeToFloor(Movable* node, const Falling& falling,
                                                 bool force) {
    return rules().placeNodeToFloor(node, falling, force);
}

void MivoTool::sceneMove(Node& node, int status) {
    rules().sceneMove(node, status);
}

void MivoTool::stopSceneMove(const Node& node) {
    rules().stopSceneMove(node);
}

void MivoTool::startSetSoundArea() {
    sound::setSoundAreaCenter(
        {(V::w_2() - rootNode().px()) / MARKET_BG_SCALE2, Host::current().globals().listener.y});
}

WorldRules& MivoTool::rules() {
    return Host::current().rules();
}

void MivoTool::replaceRules(std::unique_ptr<WorldRules> rules) {
    Host::current().replaceRules(std::move(rules));
}

std::vector<Item*> MivoTool::getNodesByRect(const Rect& world,
                                            std::initializer_list<ItemKind> kinds) {
    std::uint8_t marks = 0;
    for (const ItemKind kind : kinds) {
        marks |= Item::kindMark(kind);
    }
    return itemsIn(world, kinds, marks);
}

std::vector<Item*> MivoTool::getTakersByRect(const Rect& world,
                                             std::initializer_list<ItemKind> kinds) {
    return itemsIn(world, kinds, Item::kTakesDropsMark, kMostLooseTakers);
}

void MivoTool::clearNodeData(Item& node) {
    node._areaTable.clear();
    if (!hasWorld()) {
        return;
    }
    auto kind = mapTable().find(node._myType);
    if (kind == mapTable().end()) {
        return;
    }
    for (auto& [number, cell] : kind->second) {
        cell.erase(node.id());
    }
}

Movable& MivoTool::getTopNode(Movable& node) {
    const std::vector<Movable*> above = node.heldItems();
    return above.empty() ? node : getTopNode(*above.back());
}

int MivoTool::getRoleChildNum(const Item& item) {
    return static_cast<int>(item.heldRoles().size());
}

}  // namespace daytrip
