/*
 * Layers the bin's pictures so that a swallowed node sinks between back and front.
 * `staticJudgeNode` checks the node and passes it to `drop`, which shrinks it into the mouth.
 */
#include "packs/market_parkwater/node/S_dustbin.h"

#include "engine/scene/Particles.h"
#include "host/Kit.h"
#include "packs/market_parkwater/node/Picture.h"

namespace daytrip::parkwater {
namespace {

/// Things let go a little above the bin still count.
constexpr double kReachFactor = 1.3;
constexpr double kHandleY = 63.3;

}  // namespace

S_dustbin::S_dustbin(const Params& params) : S_baseDustbin(params) {
    _imgName = picturePath("dustbin/2");
}

void S_dustbin::loadOther() {
    standPicture(*this, "dustbin/1", {cw() / 2, 10}, -1);
    standPicture(*this, "dustbin/4", {cw() / 2, -5}, -1);
    // The front again, for what is thrown in to sink behind.
    standPicture(*this, "dustbin/2", {cw() / 2, 0}, 2);
    centrePicture(*this, "dustbin/3", {0, kHandleY}, 2).anchor(0.5, 1);
    centrePicture(*this, "dustbin/3", {cw() - 2, kHandleY}, 2).anchor(0.5, 1).flipX(true);
}

Rect S_dustbin::dropArea() const {
    return {0, 0, cw(), ch() * kReachFactor};
}

bool S_dustbin::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    // A node exactly as wide as the bin is refused too, and so is one whose drop point is level
    // with the base.
    if (!mayBeBinned(node) || box.width >= getBoundingBoxWorld().width || dropPoint(box).y <= 0) {
        return false;
    }
    drop(node);
    return true;
}

void S_dustbin::drop(Movable& node) {
    swallow(node, {.mouth = {cw() / 2, 10}, .endScale = 0.4});
    // After 0.2 seconds the node moves to z 1, in front of the back pictures at -1 but behind the
    // second front at 2.
    node.plan([&node] { node.z(1); }, 0.2);
}

void S_dustbin::createParticle() {
    Tool::createParticle("lajitonglz", *this).z(3).p(cw() / 2, ch() / 2 + 20);
}

}  // namespace daytrip::parkwater
