/*
 * Sorts what is dropped on the bin: it is swallowed, passed to the stage or put on the floor. A
 * throw goes to the left or right opening, and `_side` remembers which one for the burst of
 * particles.
 */
#include "packs/market_mermaidpark/node/decor/S_dustbin.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/node/stage/S_stage.h"

namespace daytrip::mermaidpark {
namespace {

constexpr double kThrowSeconds = 0.3;

}  // namespace

S_dustbin::S_dustbin(const Params& params) : S_baseDustbin(params) {
    _imgName = "park/static/dustbin/1.png";
}

void S_dustbin::loadOther() {
    D::img("park/static/dustbin/2.png").to(*this, 1000).anchor(0, 0);
    _mask_n = D::img("park/static/dustbin/n_1.png").to(*this, 1000).anchor(0, 0);
    _mask_n->color(kBlack).opacity(0).hide();
    D::img("park/static/dustbin/3.png").to(*this, 1000).p(25.8, 5.1);
}

void S_dustbin::onEnterTransitionFinish() {
    S_baseDustbin::onEnterTransitionFinish();
    // Entered here so that `Main::tellNightItems` reaches the bin's dark overlay.
    mainLayer()._night_S_node.emplace_back(this);
}

Rect S_dustbin::dropArea() const {
    // Reaches 30 percent above the bin: a height of 100 gives 130.
    return {0, 0, cw(), ch() * 1.3};
}

bool S_dustbin::canSwallow(const Movable& node) const {
    const Rect box = node.getCascadeBoundingBox();
    return box.width < getBoundingBoxWorld().width && dropPoint(box).y > 0;
}

bool S_dustbin::staticJudgeNode(Movable& node) {
    const Item* ground = itemAround(getParent());
    if (mayBeBinned(node) && canSwallow(node)) {
        drop(node);
    } else if (ground && ground->isCategory("s_platform") && mainLayer()._stage) {
        // A bin standing on the platform leaves what it cannot swallow to the stage, whose answer
        // is not used.
        mainLayer()._stage->staticJudgeNode(node);
    } else {
        placeFloor(node, -10);
    }
    return true;
}

void S_dustbin::drop(Movable& node) {
    // With a width of 80, a drop at x 30 gives side 1 and a mouth at 20; one at 50 gives side 3
    // and a mouth at 60.
    const int side = dropPoint(node.getBoundingBoxWorld()).x <= cw() / 2 ? 1 : 3;
    // Throws may overlap, so each notes its side just before it ends.
    node.plan([this, side] { _side = side; }, kThrowSeconds);
    swallow(node, {.mouth = {cw() * side / 4, 10}, .seconds = kThrowSeconds, .endScale = 0.4});
    node.plan([&node] { node.z(1); }, 0.2);
}

void S_dustbin::createParticle(int side) {
    Tool::createParticle("lajitonglz", *this).p(cw() * side / 4, ch() / 2 + 20).z(2000);
}

}  // namespace daytrip::mermaidpark
