#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace daytrip {

class CatalogueItem;
class Movable;
struct Shelf;

/// Puts things on the shelves of a loose item: food on a plate, a lid on a cup, coins in a chest.
class Shelving {
public:
    explicit Shelving(CatalogueItem& holder) : _holder(holder) {}

    /// Stands a released node on the nearest shelf that has room for it, if one is in reach.
    bool take(Movable& node);
    /// Spreads the child rows that have no position over the shelves; those without a z take
    /// their shelf's.
    void arrange();

private:
    bool accepts(const Shelf& shelf, Movable& node) const;
    bool hasRoom(const Shelf& shelf) const;
    void spread(const Shelf& shelf, const std::vector<Movable*>& nodes);
    /// The point of the shelf nearest to `foot` on which something this wide can stand.
    Point spotOn(const Shelf& shelf, Point foot, double width) const;
    const Shelf& shelfUnder(const Movable& held) const;
    /// The node's box in the holder's space.
    Rect boxOf(const Movable& node) const;

    CatalogueItem& _holder;
};

}  // namespace daytrip
