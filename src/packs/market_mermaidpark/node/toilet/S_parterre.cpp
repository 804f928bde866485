/*
 * Draws the flower bed in two layers and passes whatever is dropped on it to the toilet door
 * first. The door answers true only when it stands open and the bowl has taken the node; otherwise
 * the node goes to the floor.
 */
#include "packs/market_mermaidpark/node/toilet/S_parterre.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/toilet/S_toilet_door.h"

namespace daytrip::mermaidpark {

S_parterre::S_parterre(const Params& params) : StaticNode(params) {
    _categoryName = "s_parterre";
    _imgName = "park/static/parterre/1.png";
    _ignoreTouch = true;
}

void S_parterre::loadOther() {
    D::img("park/static/parterre/2.png").to(*this, -1).anchor(0, 0).p(20, 30);
}

Rect S_parterre::dropArea() const {
    // Three times the bed's own height, measured from its lower edge.
    return {0, 0, cw(), ch() * 3};
}

bool S_parterre::staticJudgeNode(Movable& node) {
    const Ref<S_toilet_door>& door = mainLayer()._toiletDoor;
    if (!door || !door->offerToBowl(node)) {
        placeFloor(node, -20);
    }
    return true;
}

}  // namespace daytrip::mermaidpark
