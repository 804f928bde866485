#pragma once

namespace daytrip {

class Item;
class Movable;

/// The fixed item behind which a node lies so that no finger gets at it, or null.
Item* itemHiding(Movable& node);
/// The item that is drawn over the largest part of a node's picture, when what is drawn in front of
/// the node covers three quarters of it or more; else null. Fixed and loose things count alike.
Item* itemCovering(Movable& node);
/// What a node that has landed on the floor must come out in front of: the fixed item that keeps it
/// from the finger, else what covers most of it. Null when it can be seen and had.
Item* itemHidingLanded(Movable& node);
/// Has a node that is hidden so drawn in front of what hides it.
void drawInFrontIfHidden(Movable& node, Item* (*hiding)(Movable&) = itemHiding);

}  // namespace daytrip
