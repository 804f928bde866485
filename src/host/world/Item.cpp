/*
 * Builds an item from its row's parameters, shows it at a size that allows for the item around it,
 * and answers whether a point touches or hits paint. Nodes are tied to items in two ways, by the
 * list of what an item holds and by the tree they are drawn in, and the two need not agree. When
 * an item goes, both are searched, and what must outlive it is lifted out and dropped to the
 * floor.
 */
#include "host/world/Item.h"

#include <algorithm>

#include "host/role/Role.h"
#include "host/shell/Host.h"
#include "host/store/Store.h"
#include "host/util/ActionFn.h"
#include "host/util/Display.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"

namespace daytrip {
namespace {

/// How far below an item's bottom edge "in front of it" is.
constexpr double kInFront = -12;

/// What must not go with an item: its roles, the roles that are merely drawn in it, and the things
/// that it keeps but that are drawn elsewhere. A role that has left for another place is no loss.
std::vector<Movable*> survivorsOf(Item& item) {
    std::vector<Movable*> survivors = item.heldItems();
    for (Node* node : item.subtree()) {
        // A role counts only if this is the nearest item above it, so one sitting in a nested item
        // is passed over.
        if (auto* role = node->as<Role>();
            role && role->owner() != &item && itemAround(role->getParent()) == &item) {
            survivors.push_back(role);
        }
    }
    // A loose thing drawn inside the item goes down with it, whereas a role drawn there stays on
    // the list.
    std::erase_if(survivors, [&item](const Movable* node) {
        return (node->isDynamic() && node->isInside(item)) ||
               node->_myInfo->location != MivoTool::mainLayer().location();
    });
    return survivors;
}

}  // namespace

// The lower bound of 0.01 on the size matters because `restScale` divides by the size of the
// surrounding item.
Item::Item(ItemKind kind, const Params& params)
    : _myType(kind),
      _myInfo(Record{.params = params}),
      _name(params["name"].text()),
      _imgName(params["imgName"].text()),
      _position(params["position"].point()),
      _anchor(params["anchor"].point(kFoot)),
      _size(params["size"].numberIn(0.01, 10, 1)),
      _angle(params["angle"].number()),
      _tag(params["tag"].integer(1)),
      _status(params["status"].integer(1)),
      _tblIndex(params["tblIndex"].integer()),
      _ignoreTouch(params["ignoreTouch"].flag()),
      _ignoreDetect(params["ignoreDetect"].flag()) {
    markKind(NodeKind<Item>::bit);
    bindTouch();
}

Item::~Item() {
    // The base destructors still run after this, when the Item part is gone, so the mark must not
    // outlast it.
    unmarkKind(NodeKind<Item>::bit);
}

bool isPaintedAt(const Node& node, Point world) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->picture() && sprite->opacity() > 0 &&
        TH::isTouchNotAlpha(*sprite, world)) {
        return true;
    }
    // A sprite that is fully transparent may still have painted children, so they are asked even
    // when the node itself fails.
    return std::ranges::any_of(node.children(), [world](Node* child) {
        return child->isVisible() && !child->as<Item>() && isPaintedAt(*child, world);
    });
}

Item* itemAround(Node* node) {
    while (node && !node->as<Item>()) {
        node = node->getParent();
    }
    return static_cast<Item*>(node);
}

// A lower foot gives a higher z either way: feet at 100 and 50 get -1000 and -500 on a floor, 400
// and 450 inside an item.
double defaultDepth(Node& parent, double y) {
    const Item* around = itemAround(&parent);
    return !around || around->isCategory("floor") ? -10 * y : 500 - y;
}

void Item::onRender() {
    loadDisplay();
    loadOther();
}

void Item::loadDisplay() {
    if (!_imgName.empty()) {
        display(_imgName);
    }
    anchor(_anchor).rotate(_angle).scale(restScale());
}

// An item of size 0.5 inside one of size 2 gets scale 0.25, which the parent's scale of 2 brings
// back to 0.5.
double Item::restScale() const {
    const Item* around = itemAround(getParent());
    return around ? _size / around->_size : _size;
}

// Whatever takes this item out of the game must not take a role with it.
void Item::onDestructor() {
    if (!MivoTool::hasWorld() || MivoTool::mainLayer()._hasDoGameOver) {
        return;
    }
    // The survivors come as a separate list, so lifting them out cannot upset this loop.
    for (Movable* node : survivorsOf(*this)) {
        MivoTool::pickNode(*node);
        Tool::cascadeSetIgnoreTouch(*node, false);
        Tool::cascadeSetIgnoreDetect(*node, false);
        if (Role* role = node->asRole()) {
            role->setIgnoreDetect(false);
        }
        node->show();
        node->placeFloor();
    }
}

bool Item::isSolidAt(Point world) const {
    return isPaintedAt(*this, world);
}

bool Item::hitTest(Point world) const {
    return !_ignoreTouch && !MivoTool::mainLayer()._noTouch && isTouchInside(world) &&
           canBeTouch(world);
}

// The touch is claimed whatever the hook does; refusing one is up to `hitTest`.
bool Item::onTouchBegan(const Touch& touch) {
    onTouchBegan2(touch);
    return true;
}

void Item::placeFloor(Movable& node, std::optional<double> disy, bool behind) {
    const double front = convertToWorldSpace({cw() / 2, disy.value_or(kInFront)}).y;
    const double drop = node.getBottomY() - front;
    if (behind || drop <= 0) {
        node.placeFloor();
        return;
    }
    // The floor is asked for the point below where the node would be, once in front of the item.
    const Point here = node.point();
    // With the node's bottom at 300 and the front line at 180, the node is moved down 120 for the
    // question only.
    node.p(node.getParent()->convertToNodeSpace(node.worldpoint() - Point{0, drop}));
    const Node& floor = MivoTool::mainLayer().getFloorNode(&node);
    // The landing is kept in world points because the floor node is looked up again once the node
    // is back, and may be another one.
    const Point landing = floor.convertToWorldSpace(MivoTool::getFloorPoint(node));
    // Without this the fall would start from the lowered spot instead of where the node is seen.
    node.p(here);
    node.placeFloor(MivoTool::mainLayer().getFloorNode(&node).convertToNodeSpace(landing));
}

std::vector<Movable*> Item::heldItems() const {
    std::vector<Movable*> held;
    for (const Ref<Movable>& node : _held) {
        if (node) {
            held.push_back(node.get());
        }
    }
    return held;
}

std::vector<Role*> Item::heldRoles() const {
    std::vector<Role*> roles;
    for (Movable* node : heldItems()) {
        if (node->isRole()) {
            roles.push_back(node->asRole());
        }
    }
    return roles;
}

void Item::saveParam(std::string_view key, Value value) {
    Host::current().store().edit(_myInfo).params.set(key, std::move(value));
}

// The key must match the one that the constructor reads, or the status would be back at 1 next
// time.
void Item::setNodeStatus(int status) {
    _status = status;
    saveParam("status", status);
}

void Item::feedback() {
    actionFn::slowAction(*this, 0.1, 0.6);
}

}  // namespace daytrip
