/*
 * Turns an entry of settings into a working piece of furniture. `loadDisplay` finds the entry,
 * which the other methods then read, so it has to run first; `loadOther` adds the decor and the
 * starting look, and `initData` applies the rules to what is already held. A dropped node goes
 * through `staticJudgeNode`, which tries the seats for a role and then the shelves. A tap flips
 * the switch through `setNodeStatus`, which changes the look and the lock together.
 */
#include "host/base/Furniture.h"

#include "host/Kit.h"
#include "host/world/Hiding.h"
#include "host/world/Population.h"

namespace daytrip {
namespace {

/// How far beside, below and above a shelf or a seat a foot may be let go.
constexpr double kSideReach = 25;
constexpr double kLowReach = 35;
constexpr double kHighReach = 130;
constexpr double kSeatReach = 70;

Rect rectOf(const Value& four) {
    return {four[0].number(), four[1].number(), four[2].number(), four[3].number()};
}

// Widens a shelf to the area where a foot may be let go: a shelf at (100, 50) of 200 by 10 gives
// (75, 15) of 250 by 175.
Rect reachOf(const Rect& area) {
    return {area.x - kSideReach, area.y - kLowReach, area.width + 2 * kSideReach,
            area.height + kLowReach + kHighReach};
}

// Limits that the shelf leaves out do not apply: an empty "only" list admits every category, and a
// missing width or height falls back to `kOpen`. Nodes that are not dynamic need the "roles" flag.
bool accepts(const Value& shelf, const Movable& node) {
    const Value::List& only = shelf["only"].list();
    const Rect box = node.getBoundingBoxWorld();
    return (node.isDynamic() || shelf["roles"].flag()) &&
           (only.empty() || std::ranges::count(only, Value(node._categoryName)) > 0) &&
           box.width <= shelf["maxWidth"].number(kOpen) &&
           box.height <= shelf["maxHeight"].number(kOpen);
}

std::optional<double> zOf(const Value& entry) {
    return entry.has("z") ? std::optional(entry["z"].number()) : std::nullopt;
}

}  // namespace

Furniture::Furniture(const Params& params) : StaticNode(params) {}

// Only the first "{tag}" is replaced, so with tag 3 "lamp{tag}.png" becomes "lamp3.png".
std::string Furniture::pictureOf(const Value& name) const {
    std::string path = name.text();
    if (const auto at = path.find("{tag}"); at != std::string::npos) {
        path.replace(at, 5, std::to_string(_tag));
    }
    return path;
}

void Furniture::loadDisplay() {
    const std::string& type = _myInfo->node;
    _kind = &MivoTool::mainLayer().population().furnitureKind(type, _tag);
    if (_categoryName.empty() && !type.empty()) {
        // The default category is the type with its first letter made a small s: "S_lamp" gives
        // "s_lamp". A name that a derived class has already set is kept.
        _categoryName = kind()["category"].text(std::string("s").append(type, 1));
    }
    if (_imgName.empty()) {
        _imgName = pictureOf(kind()["picture"]);
    }
    // The row's own anchor wins over the entry's, and that over the one set before.
    _anchor = _myInfo->params["anchor"].point(kind()["anchor"].point(_anchor));
    _canPlaceRole = _canPlaceRole || kind().has("seats");
    _ignoreTouch = kind()["ignoreTouch"].flag(_ignoreTouch);
    _ignoreDetect = kind()["ignoreDetect"].flag(_ignoreDetect);
    StaticNode::loadDisplay();
    // This comes after the base has loaded, because the size found there is the fallback when the
    // entry gives none.
    contentSize(kind()["size"].size(contentSize()));
}

void Furniture::loadOther() {
    for (const Value& decor : kind()["decor"].list()) {
        Sprite& sprite = D::img(pictureOf(decor["picture"]))
                             .to(*this, decor["z"].number(1))
                             .anchor(decor["anchor"].point({0.5, 0.5}))
                             .p(decor["position"].point(center()))
                             .flipX(decor["flipX"].flag());
        if (decor.has("status")) {
            _statusDecor.emplace_back(decor["status"].integer(), sprite);
        }
    }
    if (kind().has("switch")) {
        // The row's status goes before the entry's "start", and 1 is the last resort. It has to be
        // 1 or 2, as `showStatus` uses it less one as an index. Only the look is set here; the
        // lock waits for `initData`.
        _status = _myInfo->params["status"].integerIn(1, 2, kind()["switch"]["start"].integer(1));
        showStatus();
    }
}

void Furniture::initData() {
    for (Movable* node : heldItems()) {
        if (node->isDynamic() && kind()["noStacking"].flag()) {
            Tool::cascadeSetIgnoreDetect(*node);
        }
    }
    // A door is ready before the things behind it, so it shuts them in once they all are.
    if (kind()["switch"].has("locks")) {
        plan([this] { lock(!isOpen()); }, 0);
    }
}

bool Furniture::wantsTouches() const {
    return kind().has("switch") || kind().has("wobble") || kind().has("sound") ||
           StaticNode::wantsTouches();
}

void Furniture::onTouchBegan2(const Touch& touch) {
    StaticNode::onTouchBegan2(touch);
    const Value& flip = kind()["switch"];
    if (flip.isTable()) {
        const int next = _status == 1 ? 2 : 1;
        const SoundId usual = !flip.has("locks") ? sfx::kLampSwitch
                              : next == 2        ? sfx::kDoorOpen
                                                 : sfx::kDoorClose;
        // The status changes only if the squash is accepted, so a refused tap leaves look, lock
        // and sound side as they were.
        if (tapSquash(kTapBounce, {flip["sounds"][next - 1].integer(usual.number)})) {
            setNodeStatus(next);
            onSwitched();
        }
    } else if (kind().has("wobble") || kind().has("sound")) {
        tapSquash(kTapWobble, {kind()["sound"].integer(sfx::kTap.number)});
    }
}

void Furniture::setNodeStatus(int status) {
    StaticNode::setNodeStatus(status);
    showStatus();
    lock(!isOpen());
}

void Furniture::showStatus() {
    if (const Value& picture = kind()["switch"]["pictures"][_status - 1]; picture.isText()) {
        display(pictureOf(picture));
    }
    for (const auto& [status, sprite] : _statusDecor) {
        // Using an empty reference throws, so decor with a status must not be removed while the
        // switch can still be flipped.
        sprite->visible(status == _status);
    }
}

// Shuts or frees what a door guards: the piece itself for "self", the item around it for "parent",
// and nothing for any other text. Opening does not lift everything: dynamic things in a cupboard
// with "noStacking" go on ignoring detection, as they did before it was shut.
void Furniture::lock(bool locked) {
    const std::string whom = kind()["switch"]["locks"].text();
    Item* cupboard = whom == "self" ? this : whom == "parent" ? itemAround(getParent()) : nullptr;
    if (!cupboard) {
        return;
    }
    cupboard->_ignoreDetect = locked;
    const auto* plain = cupboard->as<Furniture>();
    const bool noStacking = plain && plain->kind()["noStacking"].flag();
    for (Movable* node : cupboard->heldItems()) {
        Tool::cascadeSetIgnoreTouch(*node, locked);
        Tool::cascadeSetIgnoreDetect(*node, locked || (noStacking && node->isDynamic()));
    }
}

bool Furniture::staticJudgeNode(Movable& node) {
    const Point foot = dropPoint(node.getBoundingBoxWorld());
    if (node.isRole() && seat(*node.asRole(), foot)) {
        return true;
    }
    // Of shelves above one another, the one nearest to the foot is asked first.
    std::vector<const Value*> shelves;
    for (const Value& shelf : kind()["shelves"].list()) {
        shelves.push_back(&shelf);
    }
    std::ranges::stable_sort(shelves, {}, [foot](const Value* shelf) {
        const Rect area = rectOf((*shelf)["area"]);
        // The distance is 0 within the shelf's height. For a foot at 150, a shelf from 40 to 60 is
        // 90 away and comes after one from 140 to 160. Equal distances keep the entry's order.
        return std::abs(foot.y - Tool::limit(foot.y, area.y, area.top()));
    });
    // `shelve` places the node as it answers, so the search has to stop at the first shelf that
    // takes it.
    return std::ranges::any_of(shelves,
                               [&](const Value* shelf) { return shelve(node, *shelf, foot); });
}

// Picks the free seat nearest sideways and puts the role there in the seat's pose. A seat is taken
// when a held role's x is less than 1 from it, so seats need different x positions.
bool Furniture::seat(Role& role, Point foot) {
    const Value* nearest = nullptr;
    double gap = kOpen;
    for (const Value& seat : kind()["seats"].list()) {
        const Point place = seat["position"].point();
        const bool taken = std::ranges::any_of(heldRoles(), [&](const Role* sitter) {
            return std::abs(sitter->_position.x - place.x) < 1;
        });
        const double reach = seat["reach"].number(kSeatReach);
        const Point off = foot - place;
        // The lower bound is counted from the furniture's own zero, not from the seat: for a seat
        // at y = 80, the foot may be between -35 and 210. Of two seats equally far away, the first
        // one listed wins.
        if (!taken && std::abs(off.x) < std::min(reach, gap) && off.y > -place.y - kLowReach &&
            off.y < kHighReach) {
            nearest = &seat;
            gap = std::abs(off.x);
        }
    }
    if (!nearest) {
        return false;
    }
    Point place = (*nearest)["position"].point();
    const std::string pose = (*nearest)["pose"].text("sit");
    if (pose == "sit") {
        place.y -= role.sitAction();
    } else if (pose == "lie") {
        role.lieAction();
    }
    role.placeNode(*this, {.pos = place, .z = zOf(*nearest)});
    return true;
}

bool Furniture::shelve(Movable& node, const Value& shelf, Point foot) {
    const Rect area = rectOf(shelf["area"]);
    const bool hangs = shelf["hang"].flag();
    const Rect box = node.getBoundingBoxWorld();
    // A hanging thing is judged and placed by its top, so its height is added to the foot.
    Point spot = hangs ? foot + Point{0, box.height} : foot;
    const Rect reach = hangs ? Rect{area.x - kSeatReach, area.y - kHighReach,
                                    area.width + 2 * kSeatReach, area.height + 2 * kHighReach}
                             : reachOf(area);
    if (!accepts(shelf, node) || !reach.contains(spot) ||
        std::ssize(heldItems()) >= kind()["capacity"].integer(1000)) {
        return false;
    }
    if (shelf.has("status")) {
        // This waits until the shelf has accepted the node, so that a refusal leaves its status
        // alone.
        node.setNodeStatus(shelf["status"].integer());
    }
    // The drop may be outside the shelf, so it is pulled in by half the node's width: on a shelf
    // from 0 to 200, a box 60 wide ends up between 30 and 170.
    Tool::limitNodePos(spot, area.x + box.width / 2, area.right() - box.width / 2, area.y,
                       area.top());
    spot += Tool::getChangeAnchorOffset(node, hangs ? Point{0.5, 1} : kFoot);
    node.placeNode(*this, {.pos = spot, .z = zOf(shelf)});
    drawInFrontIfHidden(node);
    if (node.isDynamic() && kind()["noStacking"].flag()) {
        Tool::cascadeSetIgnoreDetect(node);
    }
    return true;
}

// Takes back what `initData` and `shelve` set, so that a thing picked up is no longer bound by
// this piece's "noStacking".
void Furniture::nodeTouchBegan(Movable& node) {
    if (kind()["noStacking"].flag()) {
        Tool::cascadeSetIgnoreDetect(node, false);
    }
}

}  // namespace daytrip
