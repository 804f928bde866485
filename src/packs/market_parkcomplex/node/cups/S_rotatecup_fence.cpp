/*
 * Gives the fence one fixed size, sets a picture only when _ignoreDetect is on, and returns the
 * cups' own answer to a drop, so what they refuse is refused here too.
 */
#include "packs/market_parkcomplex/node/cups/S_rotatecup_fence.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/cups/S_rotatecup.h"

namespace daytrip::parkcomplex {

S_rotatecup_fence::S_rotatecup_fence(const Params& params) : StaticNode(params) {
    _categoryName = "s_rotatecup_fence";
    _anchor = {0.413, 0};
    if (_ignoreDetect) {
        _imgName = "parkcomplex/background/fence/2.png";
    }
}

void S_rotatecup_fence::loadOther() {
    contentSize({960, 240});
}

bool S_rotatecup_fence::staticJudgeNode(Movable& node) {
    return mainLayer()._rotatecup->staticJudgeNode(node);
}

}  // namespace daytrip::parkcomplex
