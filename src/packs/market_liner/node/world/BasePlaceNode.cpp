/*
 * Registers a floor for roles with the main layer under a slot number, scales what is dropped on
 * it before asking for its floor point, and can lay sibling layers over itself that copy its size,
 * anchor and position once, when made.
 */
#include "packs/market_liner/node/world/BasePlaceNode.h"

#include "host/Kit.h"

namespace daytrip::liner {

BasePlaceNode::BasePlaceNode(const Params& params, int slot) : StaticNode(params) {
    _categoryName = "floor";
    _canPlaceRole = true;
    _ignoreDetect = true;
    _anchor = {0, 0};
    holdRolesUnder(params["tblIndex"].integer(slot));
}

void BasePlaceNode::holdRolesUnder(int slot) {
    _tblIndex = slot;
    MivoTool::mainLayer()._roleStaticNode[slot] = this;
}

void BasePlaceNode::placeFloor(Movable& node, std::optional<double>, bool) {
    node.scale(node._size * MARKET_BG_SCALE2);
    node.placeFloor(MivoTool::getFloorPoint(node));
}

Node& BasePlaceNode::loadCompanionLayer(double depth) {
    return U::loadNode(contentSize()).to(*getParent(), depth).anchor(_anchor).p(_position);
}

}  // namespace daytrip::liner
