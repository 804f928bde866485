/*
 * Builds the statue from a back and a front image with the big jet between them in depth, and
 * passes taps and dropped roles on to the fountain. Other things are pushed off to one side and
 * put on the floor.
 */
#include "packs/market_parkcomplex/node/fountain/S_fountain_statue.h"

#include "host/Kit.h"
#include "packs/market_parkcomplex/layer/MainLayer.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain.h"
#include "packs/market_parkcomplex/node/fountain/S_fountain_column.h"

namespace daytrip::parkcomplex {

S_fountain_statue::S_fountain_statue(const Params& params) : StaticNode(params) {
    _categoryName = "s_fountain_statue";
}

void S_fountain_statue::loadOther() {
    contentSize({130, 200});
    D::img("parkcomplex/static/fountain/statue.png").to(*this).p(68.3, 113.3);
    D::img("parkcomplex/static/fountain/statue_front.png").to(*this, 120).p(70.0, 153.8);
    MivoTool::build<S_fountain_column>(
        *this, {{"position", Point{70.0, 168.5}}, {"z", 100}, {"tag", S_fountain_column::kBig}});
}

void S_fountain_statue::onTouchBegan2(const Touch& touch) {
    // Further taps are ignored until the slow action has finished and set the flag again.
    if (std::exchange(_canTouch, false)) {
        mainLayer()._fountain->onTouchBegan2(touch, true);
        actionFn::slowAction(*this, 0.09, 0.5, [this] { _canTouch = true; });
    }
}

bool S_fountain_statue::staticJudgeNode(Movable& node) {
    if (node.isRole()) {
        return mainLayer()._fountain->staticJudgeNode(node);
    }
    const Point pos = dropPoint(node.getBoundingBoxWorld());
    if (pos.y <= 96) {
        return false;
    }
    // The foot ends at x -30 or 180, outside the width of 130. A foot at 50 moves by -80, one at
    // 100 by +80.
    node.px(node.px() + (pos.x < 69 ? -30 : 180) - pos.x);
    placeFloor(node, {}, true);
    return true;
}

}  // namespace daytrip::parkcomplex
