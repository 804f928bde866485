#pragma once

namespace daytrip {

class Item;
class Movable;

/// The fixed item behind which a node lies so that no finger gets at it, or null.
Item* itemHiding(Movable& node);
/// Has a node that is hidden so drawn in front of what hides it.
void drawInFrontIfHidden(Movable& node);

}  // namespace daytrip
