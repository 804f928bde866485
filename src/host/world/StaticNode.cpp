/*
 * Hands touches on a fixed item to the main layer and answers taps with a squash that cannot
 * overlap itself.
 */
#include "host/world/StaticNode.h"

#include "host/util/Sound.h"
#include "host/world/MivoTool.h"

namespace daytrip {

StaticNode::StaticNode(const Params& params) : Item(ItemKind::StaticNode, params) {}

void StaticNode::onTouchBegan2(const Touch& touch) {
    MivoTool::mainLayer().touchSuperRootNodeBegin(touch);
}

void StaticNode::onTouchMoved2(const Touch& touch) {
    MivoTool::mainLayer().touchSuperRootNodeMove(touch);
}

void StaticNode::onTouchEnded2(const Touch& touch) {
    MivoTool::mainLayer().touchSuperRootNodeEnd(touch);
}

void StaticNode::updateNodeData() {
    if (_savesPosition && _myInfo->params["position"].point() != point()) {
        saveParam("position", point());
    }
}

bool StaticNode::tapSquash(const Squash& squash, SoundId sound) {
    // Tests and sets the flag at once; a tap during the squash changes nothing and plays no sound.
    if (std::exchange(_isTouch, true)) {
        return false;
    }
    soundEffect::playEffectsfx(sound);
    // The flag falls as the last step of the line, so the scale is back at rest before another
    // squash starts.
    line({squashSteps(squash, restScale()), fn([this] { _isTouch = false; })});
    return true;
}

bool StaticNode::tapWobble() {
    return tapSquash(kTapWobble, sfx::kTap);
}

Step squashSteps(const Squash& squash, double size, double secondsEach) {
    // Scales are absolute, hence the factor: at size 0.5 the wobble runs 0.515 by 0.485, 0.485 by
    // 0.515, then 0.5.
    return A::line({
        scaleTo(secondsEach, squash.first.x * size, squash.first.y * size),
        scaleTo(secondsEach, squash.second.x * size, squash.second.y * size),
        scaleTo(secondsEach, size),
    });
}

}  // namespace daytrip
