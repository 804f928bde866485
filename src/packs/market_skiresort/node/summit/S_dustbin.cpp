/*
 * Takes a node only if it may be binned, the bin can swallow it and its drop point lies above the
 * bin's lower edge; otherwise the answer is false.
 */
#include "packs/market_skiresort/node/summit/S_dustbin.h"

#include "host/Kit.h"

namespace daytrip::skiresort {
namespace {
constexpr double kReach = 1.3;
}  // namespace

S_dustbin::S_dustbin(const Params& params) : S_baseDustbin(params) {
    _imgName = "skiresort/static/grillhouse/dustbin.png";
}

Rect S_dustbin::dropArea() const {
    // The area is 1.3 times the bin's height: a bin 100 high catches up to 130.
    return {0, 0, cw(), ch() * kReach};
}

bool S_dustbin::staticJudgeNode(Movable& node) {
    if (!mayBeBinned(node) || !canSwallow(node) || dropPoint(node.getCascadeBoundingBox()).y <= 0) {
        return false;
    }
    drop(node);
    return true;
}

void S_dustbin::drop(Movable& node) {
    swallow(node, {.mouth = {cw() / 2, 10}, .endScale = 0.4});
    node.plan([&node] { node.z(1); }, 0.2);
}

void S_dustbin::createParticle() {
    Tool::createParticle("lajitonglz", *this).p(cw() / 2, ch() / 2 + 20);
}

}  // namespace daytrip::skiresort
