// What a role holds and wears. Each such thing is saved under the role with its socket's number.

#include <algorithm>

#include "host/item/Seat.h"
#include "host/item/Wearable.h"
#include "host/role/Cast.h"
#include "host/role/Puppet.h"
#include "host/role/Role.h"
#include "host/util/Sound.h"
#include "host/util/Tool.h"
#include "host/world/MivoTool.h"

namespace daytrip {

namespace {

// The value saved is a number of `Role::Socket`; renumbering that enumeration would send things
// saved earlier to other sockets.
constexpr std::string_view kSocketKey = "socket";
constexpr std::string_view kChangeParticle = "huanzhuang1";
// Compared with a thing's size after its own scale.
constexpr Size kLargestHeld{170, 210};
/// How far beside the figure a hand still reaches, and how far above it a hat still lands.
constexpr double kReach = 36;
/// A thing is gripped this share of its height above its foot, but no higher than `kHighestGrip`.
constexpr double kGripShare = 0.35;
// A thing 60 high is gripped at 21; one 100 high would give 35 and is held at 26.
constexpr double kHighestGrip = 26;
constexpr double kAside = 95;

using Slot = Wearable::Slot;

/// Where the middle of a thing's lower edge is, seen from the hand that holds it.
Point gripOf(Movable& node) {
    if (node.isRole()) {
        // Puts the seated baby's bottom, not its feet, at the hand.
        return {0, -Role::kSeatHeight * node._size};
    }
    if (const auto* bag = node.as<Wearable>(); bag && bag->slot() == Slot::Hand) {
        return bag->wornOffset();
    }
    return {0, -std::min(kHighestGrip, node.ch() * node._size * kGripShare)};
}

}  // namespace

void Role::initData() {
    for (Movable* node : heldItems()) {
        const int saved = node->_myInfo->params[kSocketKey].integerIn(OnBody, RightHand, OnBody);
        auto* wearable = node->as<Wearable>();
        // Wearables saved on body or head are put back on without sound or sparkle. Anything else
        // goes to a hand, the left one if no hand was saved.
        if (wearable && saved < LeftHand) {
            wear(*wearable, true);
        } else {
            attach(*node, std::max<int>(saved, LeftHand));
        }
    }
    // Whatever it sat or lay on has gone.
    if (!owner()) {
        standUp();
    }
    // Takes the finished pose at once, so arms holding something don't swing up after loading.
    animate(0);
}

bool Role::staticJudgeNode(Movable& node) {
    // A tall thing is offered by its lower end.
    const Rect box = node.getBoundingBoxWorld();
    // A thing 200 high is tested 36 above its lower edge, one 40 high at its middle.
    const Point at =
        convertToNodeSpace(box.bottomCenter() + Point{0, std::min(box.height / 2, kReach)});
    const Rect reach{-kReach, 0, cw() + 2 * kReach, ch() + kReach};
    // A role that lies down or is being dragged takes nothing.
    if (_status == Lying || isDragged() || !reach.contains(at)) {
        return false;
    }
    auto* wearable = node.as<Wearable>();
    // Hand items are never put on this way, and animals refuse outfits; both can still be taken in
    // a hand below.
    const bool fits = wearable && wearable->slot() != Slot::Hand &&
                      !(wearable->slot() == Slot::Outfit && _isSpecialRole);
    // Wearing needs the thing over the figure itself. The same hat offered beside it goes to a
    // hand instead.
    if (fits && at.x > 0 && at.x < cw()) {
        wear(*wearable);
        return true;
    }
    RolePart* hand = freeHandNear(at);
    if (!hand || !canHold(node)) {
        return false;
    }
    hold(node, *hand);
    if (!_emojiLocked && motion() == Motion::Idle) {
        happyEyeAction();
    }
    return true;
}

bool Role::canHold(Movable& node) const {
    if (const Role* role = node.asRole()) {
        // Only grown-ups hold roles, and only babies; no other role is accepted, whatever its
        // size.
        return role->isBaby() &&
               (isCategory("adult") || isCategory("zxFather") || isCategory("zxMother"));
    }
    // Seats and anything with a role on it are refused even when small enough.
    return !node.as<Seat>() && !node.carriesRole() &&
           node.cw() * node._size <= kLargestHeld.width &&
           node.ch() * node._size <= kLargestHeld.height;
}

/// The nearer of the free hands, for a point between the knees and the eyes.
RolePart* Role::freeHandNear(Point local) const {
    const Build& build = _character.build;
    // The upper limit goes through `place`, so it sinks or rises with the current posture; the
    // lower one is fixed at half the hip's height.
    if (local.y < build.hip.y / 2 || local.y > _puppet->place({0, build.head}).y) {
        return nullptr;
    }
    const bool left = local.x < cw() / 2;
    // The hand on the point's side is tried first, then the other. Null means that both are full
    // or the point is out of range.
    for (const int number : {left ? LeftHand : RightHand, left ? RightHand : LeftHand}) {
        if (socket(number).items().empty()) {
            return &socket(number);
        }
    }
    return nullptr;
}

void Role::hold(Movable& node, RolePart& hand) {
    for (Movable* old : hand.items()) {
        // The thing may already be in this hand, and must then not be dropped.
        if (old != &node) {
            putAside(*old);
        }
    }
    attach(node, &hand == &socket(LeftHand) ? LeftHand : RightHand);
    node.playClickSound(2);
}

void Role::wear(Wearable& item, bool quiet) {
    if (item.slot() == Slot::Hand) {
        // With both hands full the right one is used, and `hold` puts aside what it had.
        hold(item, socket(socket(LeftHand).items().empty() ? LeftHand : RightHand));
        return;
    }
    // Whatever the item itself carries is put down before the item goes on.
    for (Movable* stacked : item.heldItems()) {
        putAside(*stacked);
    }
    for (Movable* held : heldItems()) {
        auto* old = held->as<Wearable>();
        // One worn item per slot: a new hat replaces the old hat but leaves a ring or outfit
        // alone. A wearable merely held in a hand is not worn and stays.
        if (old && old != &item && old->isWorn() && old->slot() == item.slot()) {
            putAside(*old);
        }
    }
    attach(item, item.isOnHead() ? OnHead : OnBody);
    if (item.slot() == Slot::Outfit) {
        setClothesNode(&item);
    }
    if (quiet) {
        return;
    }
    soundEffect::playEffectsfx(sfx::kDress);
    if (item.slot() == Slot::Outfit) {
        loadChangeParticle();
    }
    if (!_emojiLocked && motion() == Motion::Idle) {
        happyEyeAction();
    }
}

void Role::attach(Movable& node, int socketNumber) {
    // Null for a hand socket, so a hat carried in a hand is treated like any other thing.
    auto* worn = socketNumber < LeftHand ? node.as<Wearable>() : nullptr;
    node.rotate(0);
    node._angle = 0;
    if (worn) {
        const int layer = static_cast<int>(worn->slot());
        // Headwear hangs on the head part and turns with it. Body wear becomes the role's own
        // child, layered by slot above the torso, and `carryBodyWear` moves it.
        Node& parent = socketNumber == OnHead ? static_cast<Node&>(socket(OnHead)) : *this;
        worn->standOn(parent, {.pos = worn->wornOffset(),
                               .z = socketNumber == OnHead ? layer : Puppet::BodyWear + layer,
                               .high = 0,
                               .size = 1,
                               .noSnd = true});
    } else {
        // In a hand a thing keeps its own size, whereas worn things are set to 1 and fitted to the
        // build.
        node.standOn(socket(socketNumber),
                     {.pos = gripOf(node), .z = 1, .high = 0, .size = node._size, .noSnd = true});
    }
    if (auto* wearable = node.as<Wearable>()) {
        // Also called with false, so that a wearable moved from body to hand stops being shown as
        // worn.
        wearable->showWorn(worn != nullptr);
    }
    if (Role* baby = node.asRole()) {
        baby->sitAction();
    }
    node.saveParam(kSocketKey, socketNumber);
    // Comes last, since it looks at what now hangs on the sockets.
    refreshSockets();
}

/// Lets a thing fall next to the role's feet, where it is not hidden behind the role.
void Role::putAside(Movable& node) {
    const Rect box = getBoundingBoxWorld();
    // Read before the thing is picked up, while it is still where the role had it. Things on the
    // middle line fall to the right; the margin of 1 keeps small deviations from sending them
    // left.
    const double side = node.worldx() < box.center().x - 1 ? -1 : 1;
    MivoTool::pickNode(node);
    node.p(box.bottomCenter() + Point{side * kAside, 0} + Tool::getChangeAnchorOffset(node));
    node.placeFloor();
}

void Role::roleNodeFall() {
    for (const int number : {LeftHand, RightHand}) {
        for (Movable* node : socket(number).items()) {
            // Unlike `putAside`, this doesn't shift things sideways first.
            MivoTool::pickNode(*node);
            node->placeFloor();
        }
    }
    refreshSockets();
}

void Role::nodeTouchBegan(Movable& node) {
    // The role draws the outfit on its own joints, so taking it away must also undress the puppet.
    if (_clothesNode == &node) {
        setClothesNode(nullptr);
    }
    node.saveParam(kSocketKey, {});
    refreshSockets();
}

void Role::roleTouchBegan(Role& role) {
    nodeTouchBegan(role);
}

void Role::refreshSockets() {
    for (const Ref<RolePart>& part : _partNode) {
        part->_placeNode = nullptr;
        for (Movable* node : part->items()) {
            // A thing that still hangs on the part but is no longer among the held items doesn't
            // count. `bodyPose` reads `_placeNode`, so the arm comes down as soon as its hand is
            // empty.
            if (std::ranges::count(heldItems(), node) > 0) {
                part->_placeNode = node;
            }
        }
    }
    roleInitHair();
}

/// Rings, life jackets and bags are the role's own children, and so are moved with its body.
void Role::carryBodyWear() {
    const Build& build = _character.build;
    // Found anew on each call; `bodyPose` reads it to raise the arms over a ring.
    _wearsRing = false;
    for (Node* child : children()) {
        auto* item = child->as<Wearable>();
        if (!item || !item->isWorn()) {
            continue;
        }
        const bool ring = item->slot() == Slot::Ring;
        _wearsRing = _wearsRing || ring;
        // A ring is scaled by the torso's width both ways to keep its shape; other items follow
        // width and height separately.
        const Point fit{build.torsoScale.x, ring ? build.torsoScale.x : build.torsoScale.y};
        // Leads from the middle of the lower edge to the anchor. An item 80 by 40 anchored on its
        // centre, with a fit of 1.25, gives {0, 25}.
        const Point fromFoot{(item->anchor().x - 0.5) * item->cw() * fit.x,
                             item->anchor().y * item->ch() * fit.y};
        item->scale(fit.x, fit.y).rotate(_puppet->lean());
        // The worn offset counts from the figure's seat, so the same item suits long and short
        // legs. `place` then adds lean, shift and lift.
        item->p(_puppet->place(item->wornOffset() + fromFoot + Point{0, build.seat}));
    }
}

void Role::setIgnoreDetect(bool ignore) {
    Tool::cascadeSetIgnoreDetect(*this, ignore);
    for (const Ref<RolePart>& part : _partNode) {
        part->_ignoreDetect = ignore;
    }
}

void Role::setClothesNode(Movable* clothes) {
    // Null, or something that isn't a `Wearable`, undresses the role.
    auto* outfit = clothes ? clothes->as<Wearable>() : nullptr;
    _clothesNode = outfit;
    _puppet->dress(outfit);
    if (outfit) {
        outfit->showWorn(true);
        outfit->saveParam(kSocketKey, OnBody);
    }
}

void Role::loadChangeParticle() {
    // One above the topmost layer of the puppet, so the sparkle isn't hidden by hands or head.
    Tool::createParticle(kChangeParticle, *this).z(Puppet::Hands + 1).p(center());
}

void Role::roleInitHair() {
    const auto covers = [this](const Wearable* item) {
        // A hat just being taken off may still hang on the head, so it must also be among the held
        // items to hide hair. With nothing on the head the hair is shown.
        return item->look()["hidesHair"].flag() && std::ranges::count(heldItems(), item) > 0;
    };
    _puppet->showTopHair(std::ranges::none_of(socket(OnHead).childrenOf<Wearable>(), covers));
}

}  // namespace daytrip
