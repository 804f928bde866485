#include "host/world/Movable.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "host/bridge/NV.h"
#include "host/role/Role.h"
#include "host/shell/Scene.h"
#include "host/util/Chance.h"
#include "host/util/Globals.h"
#include "host/util/Sound.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"
#include "host/world/Population.h"
#include "host/world/WorldRules.h"

namespace daytrip {
namespace {

constexpr double kDragZ = 5000;
/// A finger this near the screen's side scrolls the world.
constexpr double kEdgeZone = 70;
/// A touch that travels less is a tap.
constexpr double kTapTravel = 12;
constexpr double kHopSeconds = 0.2;
constexpr double kQuietFall = 15;
/// From the middle of the node, in its own widths and heights.
constexpr double kFarthestAnchor = 2;
constexpr std::string_view kScaleKey = "placedScale";

}  // namespace

Movable::Movable(ItemKind kind, const Params& params) : Item(kind, params) {
    markKind(NodeKind<Movable>::bit);
}

Movable::~Movable() {
    unmarkKind(NodeKind<Movable>::bit);
}

Role* Movable::asRole() {
    return isRole() ? static_cast<Role*>(this) : nullptr;
}

bool Movable::carriesRole() const {
    return std::ranges::any_of(
        heldItems(), [](const Movable* node) { return node->isRole() || node->carriesRole(); });
}

void Movable::loadDisplay() {
    // A damaged anchor would put the picture far from where the node is kept.
    if ((_anchor - Point{0.5, 0.5}).length() > kFarthestAnchor) {
        _anchor = kFoot;
    }
    Item::loadDisplay();
    scale(_myInfo->params[kScaleKey].numberIn(0.1, 4, scale()));
}

void Movable::onDestructor() {
    Item::onDestructor();
    if (MivoTool::hasWorld() && !MivoTool::mainLayer()._hasDoGameOver) {
        MivoTool::stopSceneMove(*this);
        MivoTool::removeData(*this);
    }
}

void Movable::visit(DrawList& list, const Affine& parentToScreen, double parentAlpha) {
    if (_hopHeight != 0 && _hop.running()) {
        Affine lifted = parentToScreen;
        lifted.ty += _hopHeight;
        const Rect drawn = list.extentOf([&] { Item::visit(list, lifted, parentAlpha); });
        // A hop may be cut short, and the item then lands where a frame that passes over it
        // would not see: its extent reaches down there too.
        list.sees(Affine{.ty = -_hopHeight}, drawn);
        return;
    }
    if (_hopHeight != 0) {
        // Cut short by stopping the actions, the hop lands at once.
        _hopHeight = 0;
        forgetExtent();
    }
    Item::visit(list, parentToScreen, parentAlpha);
}

// Dragging

bool Movable::hitTest(Point world) const {
    if (_dragged || _sentAway || _ignoreTouch || MivoTool::mainLayer()._noTouch) {
        return false;
    }
    // As `getBoundingBoxWorld` and `isTouchInside`, with the way to the screen found once.
    const Rect content{0, 0, cw(), ch()};
    const Affine toScreen = toWorld();
    const Rect box = toScreen.bounds(content);
    const Point off = world - box.center();
    const bool near = !box.empty() && std::max(std::abs(off.x), std::abs(off.y)) <= kFingerSize / 2;
    const bool inside = !box.empty() && content.contains(toScreen.inverse().apply(world));
    return (near || inside) && canBeTouch(world);
}

void Movable::onTouchBegan2(const Touch& touch) {
    // A shelf that keeps drops off a tray and its load hears nothing of what is taken off the tray.
    if (_ignoreDetect && _owner && _owner->as<Movable>() && _owner->_ignoreDetect) {
        Tool::cascadeSetIgnoreDetect(*this, false);
    }
    _liftedFrom = owner() ? owner() : itemAround(getParent());
    pickUp();
    _dragged = true;
    _dragLength = 0;
    _grabOffset = point() - touch.point;
    if (!MivoTool::mainLayer().getScene().isIgnoreAdForDrag()) {
        NV::removeAd();
    }
    playClickSound(1);
}

void Movable::onTouchMoved2(const Touch& touch) {
    if (!_dragged) {
        return;
    }
    _dragLength += touch.delta.length();
    p(touch.point + _grabOffset);
    updateNodeData();
    scrollAtEdge(touch.point);
    onDragged(touch);
}

void Movable::scrollAtEdge(Point finger) {
    const int side = finger.x < kEdgeZone ? -1 : finger.x > V::w() - kEdgeZone ? 1 : 0;
    if (side != 0 && _dragLength > kTapTravel && !MivoTool::mainLayer()._noTouch) {
        MivoTool::sceneMove(*this, side);
    } else {
        MivoTool::stopSceneMove(*this);
    }
}

void Movable::onTouchEnded2(const Touch& touch) {
    if (!_dragged) {
        return;
    }
    p(touch.point + _grabOffset);
    settle();
    Stage::current().guarded([this] { onReleased(); });
    // The child has not let go: the scene is ending. No bin, stair or machine may have the node.
    if (MivoTool::mainLayer()._hasDoGameOver) {
        placeFloor();
        return;
    }
    // A tap is no move: what the thing stood on has it back first, before anything it overlaps.
    const bool tapped = _dragLength + touch.delta.length() < kTapTravel;
    const Ref<Item> liftedFrom = std::exchange(_liftedFrom, {});
    offerOrFall(nullptr, tapped ? liftedFrom.get() : nullptr);
    if (isAlive() && tapped) {
        onTapped();
    }
}

void Movable::pickUp() {
    settle();
    stopAllActions();
    if (!_owner) {
        setOwner(itemAround(getParent()));
    }
    leaveOwner();
    // It is turned upright about its middle, which stays under the finger.
    const Point middle = getBoundingBoxWorld().center();
    _angle = 0;
    to(MivoTool::mainLayer(), kDragZ).rotate(0).skew(0, 0).scale(_size);
    p(middle + Tool::getChangeAnchorOffset(*this, {0.5, 0.5}));
    saveParam(kScaleKey, {});
    updateNodeData();
    Stage::current().guarded([this] { onLifted(); });
}

/// Ends a drag or a fall.
void Movable::settle() {
    _fall.stop();
    if (std::exchange(_dragged, false)) {
        MivoTool::stopSceneMove(*this);
    }
}

// Owners

void Movable::setOwner(Item* owner) {
    if (_owner == owner) {
        return;
    }
    if (_owner) {
        // It leaves a gap, so that taking one out of a holder of thousands reads none of the rest,
        // and the others keep their places.
        std::vector<Ref<Movable>>& held = _owner->_held;
        if (_heldAt < held.size() && held[_heldAt].get() == this) {
            held[_heldAt] = {};
        } else if (auto found = std::ranges::find(held, this); found != held.end()) {
            *found = {};
        }
        while (!held.empty() && !held.back()) {
            held.pop_back();
        }
    }
    _owner = owner;
    if (owner) {
        // What has gone, or left a gap, is swept out whenever the list has doubled since the last
        // sweep, so that filling a holder costs in proportion to what it holds.
        std::vector<Ref<Movable>>& held = owner->_held;
        if (held.size() >= owner->_heldSweep) {
            T::removeGone(held);
            for (std::size_t at = 0; at < held.size(); ++at) {
                held[at]->_heldAt = at;
            }
            owner->_heldSweep = 2 * held.size() + 1;
        }
        _heldAt = held.size();
        held.emplace_back(this);
    }
}

void Movable::leaveOwner() {
    Item* former = owner();
    setOwner(nullptr);
    if (former) {
        Stage::current().guarded(
            [&] { isRole() ? former->roleTouchBegan(*asRole()) : former->nodeTouchBegan(*this); });
    }
}

// Putting down

void Movable::judgeDetectNode() {
    _ignoreTouch = false;
    _ignoreDetect = false;
    _judgeNode = nullptr;
    placeStaticNode();
}

void Movable::placeStaticNode(std::optional<Point> world) {
    const Ref<Item> passOver = _judgeNode;
    if (getParent() != &MivoTool::mainLayer()) {
        pickUp();
    }
    settle();
    p(world.value_or(point()));
    offerOrFall(passOver.get());
}

void Movable::releaseMoved(Point by, const Item& first) {
    pickUp();
    p(point() + by);
    offerOrFall(nullptr, &first);
}

void Movable::offerOrFall(const Item* passOver, const Item* first) {
    // An item that fails half-way may have taken, locked or hidden the node, which then falls.
    const auto dealtWith = [this](const auto& judge) {
        bool taken = false;
        if (Stage::current().guarded([&] { taken = judge(); }) || !isAlive()) {
            return taken || !isAlive();
        }
        pickUp();
        Tool::cascadeSetIgnoreTouch(*this, false);
        Tool::cascadeSetIgnoreDetect(*this, false);
        show().opacity(255);
        placeFloor();
        return true;
    };
    if (dealtWith([this] { return placeItself(); })) {
        if (isAlive()) {
            MivoTool::rules().uncoverBesideHolder(*this);
        }
        return;
    }
    std::vector<Item*> met = MivoTool::getTakersByRect(
        getInteractiveBox(), {ItemKind::StaticNode, ItemKind::DynamicNode, ItemKind::RoleNode});
    if (const auto found = std::ranges::find(met, first); first && found != met.end()) {
        std::rotate(met.begin(), found, found + 1);
    }
    for (Item* item : met) {
        const auto* movable = item->as<Movable>();
        if (!item->isAlive() || item == passOver || item->_ignoreDetect ||
            !item->isInside(MivoTool::rootNode()) ||
            (movable && (movable->_sentAway || movable->isFalling()))) {
            continue;
        }
        _judgeNode = item;
        if (dealtWith([&] { return item->staticJudgeNode(*this); })) {
            if (isAlive()) {
                MivoTool::rules().uncoverBesideHolder(*this);
            }
            return;
        }
    }
    _judgeNode = nullptr;
    placeFloor();
}

void Movable::placeNode(Node& parent, const Placing& placing) {
    settle();
    Item* holder = itemAround(&parent);
    if (owner() != holder) {
        leaveOwner();
    }
    to(parent).p(placing.pos).scale(placing.size.value_or(restScale()));
    z(placing.z.value_or(defaultDepth(parent, getBoundingBox().y)));
    setOwner(holder);
    _position = placing.pos;
    if (!placing.noIgnore) {
        _ignoreTouch = false;
    }
    if (!placing.noSave) {
        saveParam(kScaleKey, placing.size && &parent == holder ? Value(*placing.size) : Value());
        MivoTool::saveData(*this);
    }
    if (!placing.noSnd) {
        playClickSound(2);
    }
    _hop.stop();
    _hopHeight = 0;
    forgetExtent();
    if (placing.high > 0) {
        _hop = line({tween(kHopSeconds, [this, high = placing.high](double t) {
            _hopHeight = high * 4 * t * (1 - t);
            forgetExtent();
        })});
    }
    onPlaced();
}

void Movable::standOn(Node& parent, Placing placing) {
    // The offset is that of the node at the scale it is about to have.
    const Item* holder = itemAround(&parent);
    scale(placing.size.value_or(holder ? _size / holder->_size : _size));
    placing.pos += Tool::getChangeAnchorOffset(*this);
    placeNode(parent, placing);
}

void Movable::placeFloor(std::optional<Point> point) {
    MivoTool::placeNodeToFloor(this, {.pos = point ? *point : MivoTool::getFloorPoint(*this)});
}

void Movable::updateNodeData() {
    Population& population = MivoTool::mainLayer().population();
    if (_owner || isInside(MivoTool::rootNode())) {
        if (!_owner) {
            setOwner(itemAround(getParent()));
        }
        population.file(*this, owner(), *getParent(), point());
    } else {
        // In the air, it is saved where it would land.
        Node& floor = MivoTool::mainLayer().getFloorNode(this);
        population.file(*this, itemAround(&floor), floor, MivoTool::getFloorPoint(*this));
    }
}

void Movable::playClickSound(int kind, double height) {
    if (kind != 3 || height > kQuietFall) {
        soundEffect::playEffectsfx(kind == 1 ? sfx::kLift : sfx::kPutDown);
    }
}

}  // namespace daytrip
