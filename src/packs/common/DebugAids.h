#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"

// Aids for laying out a place by eye.

namespace daytrip {

/// Covers a rectangle of `parent` with a grey box that can be dragged and prints where it ends.
Node& loadTestNode(Node& parent, const Rect& rect);
/// Marks a rectangle of the node, or all of it, in red; only the first call on a node does.
Node& showHelp(Node& node, std::optional<Rect> rect = {});
/// A list as text: "[ 1, two, [ 3, ], ]".
std::string dumpTable(const Value& list);

}  // namespace daytrip
