/*
 * Places things on a holder's shelves in two ways: one released node at a time, or a whole set of
 * child rows at load. Both measure nodes as boxes in the holder's space and share the same test of
 * what a shelf accepts. Which shelf a held node is on is not stored; it is worked out again from
 * where its foot is, so moving a node also changes which shelf it counts towards.
 */
#include "host/item/Shelving.h"

#include <algorithm>

#include "host/Kit.h"
#include "host/item/CatalogueItem.h"

namespace daytrip {

namespace {

// How far from a shelf the foot of a released node may be.
constexpr double kReachAside = 34;
constexpr double kReachAbove = 60;
constexpr double kReachBelowHolder = 12;

/// Things may overlap by this much of their width before the next shelf is begun.
constexpr double kCrowding = 1.25;

// A lower shelf gets a larger z unless the row sets one: y 40 gives 460, y 120 gives 380.
double depthOn(const Shelf& shelf) {
    return shelf.z.value_or(500 - shelf.y);
}

}  // namespace

bool Shelving::take(Movable& node) {
    // The last test keeps a holder from being stood on something that it is itself inside.
    if (!node.isDynamic() || node.carriesRole() || _holder.isInside(node)) {
        return false;
    }
    const Rect box = boxOf(node);
    const Point foot = box.bottomCenter();
    const Shelf* best = nullptr;
    double bestDistance = kOpen;
    for (const Shelf& shelf : _holder.row().holds) {
        // With width 0 this is the nearest point of the shelf line, so offset.x is 0 while the
        // foot is between the shelf's ends.
        const Point offset = foot - spotOn(shelf, foot, 0);
        const bool inReach = std::abs(offset.x) <= kReachAside && offset.y <= kReachAbove &&
                             foot.y >= -kReachBelowHolder;
        // A nearer shelf that is full or refuses the node is passed over, and a farther one in
        // reach can still win.
        if (inReach && offset.length() < bestDistance && accepts(shelf, node) && hasRoom(shelf)) {
            best = &shelf;
            bestDistance = offset.length();
        }
    }
    if (best) {
        node.standOn(_holder, {.pos = spotOn(*best, foot, box.width), .z = depthOn(*best)});
    }
    return best != nullptr;
}

void Shelving::arrange() {
    std::vector<Movable*> waiting = _holder.heldItems();
    std::erase_if(waiting, [](Movable* node) { return node->_myInfo->params.has("position"); });
    const std::vector<Shelf>& shelves = _holder.row().holds;
    for (Movable* node : _holder.heldItems()) {
        // The check for shelves must come first, because shelfUnder needs at least one.
        if (!shelves.empty() && !node->_myInfo->params.has("z")) {
            node->z(shelfUnder(*node).z.value_or(node->z()));
        }
    }
    for (const Shelf& shelf : shelves) {
        // The last shelf takes whatever is left, so that no row is lost.
        const bool last = &shelf == &shelves.back();
        // On a holder 200 wide, a shelf from 0.1 to 0.9 has room for 160 * 1.25 = 200. Of three
        // things 80 wide it takes two, and the third waits for the next shelf.
        double room = (shelf.right - shelf.left) * _holder.cw() * kCrowding;
        std::vector<Movable*> chosen;
        for (Movable* node : waiting) {
            const double width = boxOf(*node).width;
            if (last || (accepts(shelf, *node) && (chosen.empty() || width <= room))) {
                chosen.push_back(node);
                room -= width;
            }
        }
        spread(shelf, chosen);
        std::erase_if(waiting, [&](Movable* node) { return std::ranges::count(chosen, node) > 0; });
    }
}

bool Shelving::accepts(const Shelf& shelf, Movable& node) const {
    const auto* item = node.as<CatalogueItem>();
    // Only catalogue items know to keep still while they are sealed in.
    if (item ? !item->suits(_holder) : _holder.row().tap == Tap::Spills) {
        return false;
    }
    const Rect box = boxOf(node);
    return (shelf.only.empty() || std::ranges::count(shelf.only, node._categoryName) > 0) &&
           shelf.tag.value_or(node._tag) == node._tag && box.width <= shelf.widest &&
           box.height <= shelf.tallest;
}

bool Shelving::hasRoom(const Shelf& shelf) const {
    const auto isOnShelf = [&](const Movable* held) { return &shelfUnder(*held) == &shelf; };
    return std::ranges::count_if(_holder.heldItems(), isOnShelf) < shelf.most;
}

void Shelving::spread(const Shelf& shelf, const std::vector<Movable*>& nodes) {
    double total = 0;
    for (const Movable* node : nodes) {
        total += boxOf(*node).width;
    }
    // Below 1 things overlap, above 1 gaps open between them. The floor of 1 avoids dividing by
    // zero when nothing was chosen.
    const double squeeze = (shelf.right - shelf.left) * _holder.cw() / std::max(total, 1.0);
    double x = shelf.left * _holder.cw();
    for (Movable* node : nodes) {
        const Rect box = boxOf(*node);
        const Point spot = spotOn(shelf, {x + box.width * squeeze / 2, 0}, box.width);
        x += box.width * squeeze;
        // Moving by a difference of feet works whatever the node's anchor is.
        node->p(node->point() + spot - box.bottomCenter());
        node->z(depthOn(shelf));
        node->updateNodeData();
    }
}

Point Shelving::spotOn(const Shelf& shelf, Point foot, double width) const {
    const double left = shelf.left * _holder.cw() + width / 2;
    const double right = shelf.right * _holder.cw() - width / 2;
    return {Tool::limit(foot.x, left, right), shelf.y};
}

const Shelf& Shelving::shelfUnder(const Movable& held) const {
    const Point foot = boxOf(held).bottomCenter();
    // The result refers into the row's own list, which lets hasRoom compare addresses.
    return *std::ranges::min_element(_holder.row().holds, {}, [&](const Shelf& shelf) {
        return (foot - spotOn(shelf, foot, 0)).length();
    });
}

Rect Shelving::boxOf(const Movable& node) const {
    return (_holder.toWorld().inverse() * node.toWorld()).bounds({0, 0, node.cw(), node.ch()});
}

}  // namespace daytrip
