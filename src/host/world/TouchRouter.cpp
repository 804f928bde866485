#include "host/world/TouchRouter.h"

#include <algorithm>
#include <cmath>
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
    const double determinant = toWorld.a * toWorld.d - toWorld.b * toWorld.c;
    if (!std::isfinite(determinant) || !std::isfinite(toWorld.tx) || !std::isfinite(toWorld.ty) ||
        std::abs(determinant) < Affine::kFlatDeterminant) {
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
        for (Node* node : candidatesAt(point)) {
            // Set first, so that a node that fails half-way still hears the end.
            _fingers[finger].target = node;
            if (node->isAlive() && node->onTouchBegan(touch)) {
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
void TouchRouter::collect(Node& node, const Affine& parentToWorld, Point point,
                          std::vector<Node*>& found) const {
    if (!node.isVisible()) {
        return;
    }
    std::vector<Node*> near;
    // Of thousands of cubes under a finger, most have no children to ask about.
    const bool hasChildren = node.hasChildren();
    const Affine toWorld = hasChildren ? parentToWorld * node.toParent() : Affine{};
    if (hasChildren) {
        node.childrenTouchableIn(reachIn(toWorld, point), near);
    }
    auto child = near.begin();
    for (; child != near.end() && (*child)->z() >= 0; ++child) {
        collect(**child, toWorld, point, found);
    }
    if (node.isTouchBound() && node.hitTest(point)) {
        found.push_back(&node);
    }
    for (; child != near.end(); ++child) {
        collect(**child, toWorld, point, found);
    }
}

std::vector<Node*> TouchRouter::candidatesAt(Point point) const {
    std::vector<Node*> found;
    collect(Stage::current().root(), Affine{}, point, found);
    // A shut door that one finger rests on still keeps the others from what is behind it.
    const auto cover = std::ranges::find_if(found, [this, point](Node* node) {
        const auto* item = node->as<Item>();
        return item && !node->as<Movable>() && isTaken(*item) && item->isSolidAt(point);
    });
    found.erase(std::remove_if(cover, found.end(), [](Node* node) { return node->as<Movable>(); }),
                found.end());
    std::erase_if(found, [this](Node* node) { return isTaken(*node); });
    const auto rank = [](Node* node) {
        if (const auto* item = node->as<Item>()) {
            return item->wantsTouches() ? 0 : 1;
        }
        return MivoTool::hasWorld() && MivoTool::rootNode().isInside(*node) ? 2 : 0;
    };
    std::ranges::stable_sort(found, {}, rank);
    const auto solid = std::ranges::find_if(found, [point](Node* node) {
        const auto* item = node->as<Item>();
        return !item || item->isSolidAt(point);
    });
    // What is drawn under the finger, and does something with it, is reached through the clear
    // parts of the fixed pictures before it (a lamp seen through the empty corner of a frame),
    // but not through a touch area that shows nothing, nor past a role or loose thing: its grip.
    const auto shows = [](Node* node) {
        const auto* sprite = node->as<Sprite>();
        return sprite && sprite->picture() && sprite->opacity() > 0 && !node->as<Movable>();
    };
    Item* reached = solid != found.end() ? (*solid)->as<Item>() : nullptr;
    if (reached && (reached->as<Movable>() ||
                    (reached->wantsTouches() && std::all_of(found.begin(), solid, shows)))) {
        std::rotate(found.begin(), solid, solid + 1);
    }
    return found;
}

}  // namespace daytrip
