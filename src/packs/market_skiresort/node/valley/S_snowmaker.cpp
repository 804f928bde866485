#include "packs/market_skiresort/node/valley/S_snowmaker.h"

#include "host/Kit.h"
#include "packs/market_skiresort/layer/MainLayer.h"
#include "packs/market_skiresort/node/valley/S_snowmaker_switch.h"

namespace daytrip::skiresort {

void S_snowmaker::onTouchBegan2(const Touch& touch) {
    tapSquash(kTapBounce);
    mainLayer()._snowmakerSwitch->onTouchBegan2(touch);
}

// The cannon stands before all the ground, where it would hide a thing and take its touches.
bool S_snowmaker::staticJudgeNode(Movable& node) {
    const Rect box = node.getBoundingBoxWorld();
    const Rect cannon = getBoundingBoxWorld();
    if (box.center().x < cannon.x || box.center().x > cannon.right() ||
        box.center().y > cannon.top()) {
        return false;
    }
    const Point beside{cannon.right() + box.width / 2 - box.center().x, 0};
    const Point here = node.point();
    node.p(here + beside);
    const Point landing = MivoTool::getFloorPoint(node);
    node.p(here);
    node.placeFloor(landing);
    return true;
}

}  // namespace daytrip::skiresort
