#include "host/world/TouchRouter.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/scene/Stage.h"
#include "host/shell/Director.h"
#include "host/shell/Host.h"
#include "host/world/MivoTool.h"
#include "host/world/Movable.h"

namespace daytrip {
namespace {

/// How far from its content, on the screen, a node's hit test may answer true: a loose thing's
/// finger-sized square around its middle, with a little more for rounding.
constexpr double kReach = Movable::kFingerSize / 2 + 1;

/// The screen square of `kReach` around the point in the space that `toWorld` leaves; none where
/// it cannot be told, so that nothing there is passed over.
std::optional<Rect> reachIn(const Affine& toWorld, Point point) {
    if (!toWorld.invertible()) {
        return {};
    }
    return toWorld.inverse().bounds({point.x - kReach, point.y - kReach, 2 * kReach, 2 * kReach});
}

}  // namespace

void TouchRouter::down(int finger, Point point) {
    if (isDown(finger)) {
        up(finger, _fingers[finger].touch.point);
    }
    if (Host::current().director().isChanging()) {
        return;
    }
    const Touch touch{.point = point, .start = point, .finger = finger};
    _fingers[finger] = {touch};
    Stage::current().guarded([&] {
        const auto offer = [&](Node* node) {
            // Set first, so that a node that fails half-way still hears the end.
            _fingers[finger].target = node;
            return node->isAlive() && node->onTouchBegan(touch);
        };
        // The first is found without asking all that lies under the finger, and most often takes
        // it; the others are asked for only where it does not, as if no finger were on it yet, and
        // as the scene stands once it has refused: what it hid is passed over, what it added or
        // raised is asked.
        Node* first = firstCandidateAt(point);
        if (first && offer(first)) {
            return;
        }
        _fingers[finger].target = nullptr;
        for (Node* node : candidatesAt(point)) {
            if (node != first && offer(node)) {
                return;
            }
        }
        _fingers[finger].target = nullptr;
    });
}

void TouchRouter::move(int finger, Point point) {
    const auto found = _fingers.find(finger);
    if (found == _fingers.end()) {
        return;
    }
    Touch& touch = found->second.touch;
    touch.delta = point - std::exchange(touch.point, point);
    if (Node* node = found->second.target.get()) {
        Stage::current().guarded([&] { node->onTouchMoved(Touch(touch)); });
    }
}

void TouchRouter::up(int finger, Point point) {
    auto lifted = _fingers.extract(finger);
    if (!lifted) {
        return;
    }
    Touch& touch = lifted.mapped().touch;
    touch.delta = point - std::exchange(touch.point, point);
    if (Node* node = lifted.mapped().target.get()) {
        Stage::current().guarded([&] { node->onTouchEnded(touch); });
    }
}

void TouchRouter::releaseAll() {
    while (!_fingers.empty()) {
        const Touch last = _fingers.begin()->second.touch;
        up(last.finger, last.point);
    }
}

bool TouchRouter::isTaken(const Node& node) const {
    return std::ranges::any_of(_fingers,
                               [&node](const auto& entry) { return entry.second.target == &node; });
}

// Only the children that have something touch-bound near the point are walked, so a touch costs
// what lies near it, not all the place holds.
template <class Visit>
bool TouchRouter::walk(Node& node, const Affine& parentToWorld, Point point, Visit& visit) const {
    if (!node.isVisible()) {
        return true;
    }
    // The node itself comes after its children in front of it, and before those behind.
    bool ownAsked = false;
    const auto own = [&] {
        ownAsked = true;
        return !(node.isTouchBound() && node.hitTest(point)) || visit(&node);
    };
    // Of thousands of cubes under a finger, most have no children to ask about.
    if (node.hasChildren()) {
        const Affine toWorld = parentToWorld * node.toParent();
        const bool all = node.visitChildrenTouchableIn(reachIn(toWorld, point), [&](Node* child) {
            return (ownAsked || child->z() >= 0 || own()) && walk(*child, toWorld, point, visit);
        });
        if (!all) {
            return false;
        }
    }
    return ownAsked || own();
}

namespace {

/// Where `candidatesAt` puts a node: what does something with a touch first, then the items that
/// do nothing with one, then the world's other nodes.
int rankOf(Node* node) {
    if (const auto* item = node->as<Item>()) {
        return item->wantsTouches() ? 0 : 1;
    }
    return MivoTool::hasWorld() && MivoTool::rootNode().isInside(*node) ? 2 : 0;
}

/// Whether a node is a picture that shows, of a fixed thing, through whose clear parts what does
/// something with a touch is reached.
bool shows(Node* node) {
    const auto* sprite = node->as<Sprite>();
    return sprite && sprite->picture() && sprite->opacity() > 0 && !node->as<Movable>();
}

/// Whether a finger at the point is held by the node, where it ranks first.
bool isSolid(Node* node, Point point) {
    const auto* item = node->as<Item>();
    return !item || item->isSolidAt(point);
}

}  // namespace

std::vector<Node*> TouchRouter::candidatesAt(Point point, const Node* upTo) const {
    std::vector<Node*> found;
    // Past `upTo`, what is met can rank before it only as the first that holds the finger of
    // those that rank first; once one such is met, none can.
    bool metUpTo = false;
    bool metSolid = false;
    const auto add = [&](Node* node) {
        found.push_back(node);
        metUpTo = metUpTo || node == upTo;
        metSolid = metSolid || (rankOf(node) == 0 && isSolid(node, point));
        return !(metUpTo && metSolid);
    };
    walk(Stage::current().root(), Affine{}, point, add);
    // A shut door that one finger rests on still keeps the others from what is behind it.
    const auto cover = std::ranges::find_if(found, [this, point](Node* node) {
        const auto* item = node->as<Item>();
        return item && !node->as<Movable>() && isTaken(*item) && item->isSolidAt(point);
    });
    found.erase(std::remove_if(cover, found.end(), [](Node* node) { return node->as<Movable>(); }),
                found.end());
    std::erase_if(found, [this](Node* node) { return isTaken(*node); });
    // In the order of the ranks, each in its order front to back; ranked once each.
    std::vector<Node*> ranked;
    ranked.reserve(found.size());
    for (int rank = 0; rank < 3; ++rank) {
        std::ranges::copy_if(found, std::back_inserter(ranked),
                             [rank](Node* node) { return rankOf(node) == rank; });
    }
    found = std::move(ranked);
    const auto solid =
        std::ranges::find_if(found, [point](Node* node) { return isSolid(node, point); });
    // What is drawn under the finger, and does something with it, is reached through the clear
    // parts of the fixed pictures before it (a lamp seen through the empty corner of a frame),
    // but not through a touch area that shows nothing, nor past a role or loose thing: its grip.
    Item* reached = solid != found.end() ? (*solid)->as<Item>() : nullptr;
    if (reached && (reached->as<Movable>() ||
                    (reached->wantsTouches() && std::all_of(found.begin(), solid, shows)))) {
        std::rotate(found.begin(), solid, solid + 1);
    }
    return found;
}

// As `candidatesAt` decides, of the nodes that rank first, in their order.
Node* TouchRouter::firstCandidateAt(Point point) const {
    bool pastCover = false;
    Node* first = nullptr;
    bool allShow = true;
    Node* answer = nullptr;
    const auto look = [&](Node* node) {
        const auto* item = node->as<Item>();
        const bool movable = node->as<Movable>() != nullptr;
        const bool taken = isTaken(*node);
        if (!pastCover && item && !movable && taken && item->isSolidAt(point)) {
            pastCover = true;
        }
        if ((pastCover && movable) || taken || rankOf(node) != 0) {
            return true;
        }
        first = first ? first : node;
        if (!isSolid(node, point)) {
            allShow = allShow && shows(node);
            return true;
        }
        const bool ahead = item && (movable || (item->wantsTouches() && allShow));
        answer = ahead ? node : first;
        return false;
    };
    walk(Stage::current().root(), Affine{}, point, look);
    return answer;
}

}  // namespace daytrip
