/*
 * Decides whether a dropped node may be thrown away, then plays the throw and deletes it.
 * `staticJudgeNode` does the checks and `drop` picks the mouth, while `swallow` runs the animation
 * that ends with the record's update and the node's removal.
 */
#include "host/base/S_baseDustbin.h"

#include "host/Kit.h"

namespace daytrip {

S_baseDustbin::S_baseDustbin(const Params& params) : StaticNode(params) {
    _categoryName = "s_dustbin";
}

bool S_baseDustbin::mayBeBinned(const Movable& node) {
    return node.isDynamic() && !node._ignoreDustbin && !node.carriesRole();
}

bool S_baseDustbin::canSwallow(const Movable& node) const {
    // Only half the node's scaled width has to be narrower than the bin, so things somewhat wider
    // than it may still fit.
    return node.getCascadeBoundingBox().width * 0.5 * MARKET_BG_SCALE2 <
           getBoundingBoxWorld().width;
}

bool S_baseDustbin::staticJudgeNode(Movable& node) {
    if (node.isCategory("d_book")) {
        node.setNodeStatus(2);
    }
    const double x = dropPoint(node.getCascadeBoundingBox()).x;
    if (x < 0 || x > cw() || !mayBeBinned(node) || !canSwallow(node)) {
        return false;
    }
    drop(node);
    return true;
}

void S_baseDustbin::drop(Movable& node) {
    swallow(node, {.mouth = {cw() / 2, ch() * 0.6}});
}

void S_baseDustbin::swallow(Movable& node, const Throw& way) {
    _dropping = true;
    soundEffect::playEffectsfx(way.sound);
    // From here on the node ignores touches, so it cannot be picked up in mid-throw.
    Tool::cascadeSetIgnoreTouch(node);
    Tool::cascadeSetIgnoreDetect(node);
    Tool::changeAnchorP(node, kFoot);
    node.changeParent(*this, way.z).scale(node._size);
    // The record is dropped only at the end, so leaving in mid-throw keeps the item.
    node.line({
        together({jumpTo(way.seconds, way.mouth, way.height, 1),
                  scaleTo(way.seconds, way.endScale * node._size)}),
        fn([this, &node] {
            // The callback still uses the node, so `removeSelf` has to stay the last step.
            onSwallowed();
            MivoTool::updatetDustbinConfig(node, *this);
            _dropping = false;
        }),
        removeSelf(),
    });
}

void S_baseDustbin::onSwallowed() {
    createParticle();
    feedback();
}

void S_baseDustbin::createParticle() {
    Tool::createParticle("lajitonglz", *this).p(cw() / 2, ch() * 0.8).z(2000);
}

}  // namespace daytrip
