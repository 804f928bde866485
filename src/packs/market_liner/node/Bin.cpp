/*
 * Judges whether a thing fits the bin and throws it in through drop() when it does, telling the
 * caller which it was.
 */
#include "packs/market_liner/node/Bin.h"

#include "host/Kit.h"

namespace daytrip::liner {

Bin::Bin(const Params& params, double mouthY) : S_baseDustbin(params), _mouthY(mouthY) {}

bool Bin::staticJudgeNode(Movable& node) {
    if (node.isCategory("d_book")) {
        node.setNodeStatus(2);
    }
    const bool fits = mayBeBinned(node) && canSwallow(node);
    if (fits) {
        drop(node);
    }
    return fits;
}

bool Bin::canSwallow(const Movable& node) const {
    const Rect box = node.getCascadeBoundingBox();
    // A thing 100 wide counts as 60 times MARKET_BG_SCALE2, which must stay strictly below the
    // bin's width in the world.
    return box.width * 0.6 * MARKET_BG_SCALE2 < getBoundingBoxWorld().width && dropPoint(box).y > 0;
}

void Bin::drop(Movable& node) {
    swallow(node, {.mouth = {cw() / 2, _mouthY}, .endScale = 0.5});
    node.plan([&node] { node.z(1); }, 0.2);
}

}  // namespace daytrip::liner
