#pragma once

namespace daytrip {

class Movable;

/// Stands a node at once on the floor in view, where it hides and is hidden as little as can be.
void putOnFreeFloor(Movable& node);

}  // namespace daytrip
