/*
 * Passes the params on to Movable under the DynamicNode kind.
 */
#include "host/item/DynamicNode.h"

namespace daytrip {

DynamicNode::DynamicNode(const Params& params) : Movable(ItemKind::DynamicNode, params) {}

}  // namespace daytrip
