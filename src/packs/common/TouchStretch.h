#pragma once

#include "host/world/Item.h"

namespace daytrip {

/// The cells of the world's touch-area map that belong to one ride, from `first` to `last`. The
/// ride files its moving parts and their riders under all of them, so that they are found wherever
/// it carries them.
struct TouchStretch {
    int first;
    int last;

    /// Takes the item out of its old cells and files it under every cell of the stretch.
    void insertTouchTab(Item& node) const;
    /// Files each child of `node` that has a category, then that child's own such children; a
    /// child without a category is passed over with all below it, and `node` itself is not filed.
    void childInsertTouchTab(Node& node) const;
};

}  // namespace daytrip
