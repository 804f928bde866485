/*
 * Sets up a Speaker with its own track, makes it known to the main layer, and accepts whatever is
 * dropped on it.
 */
#include "packs/market_mermaidpark/node/stage/S_radio.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"

namespace daytrip::mermaidpark {
namespace {

constexpr int kDayTrack = 1;

}  // namespace

S_radio::S_radio(const Params& params) : Speaker(params, kDayTrack) {
    _categoryName = "s_radio";
    _imgName = params["imgName"].text("park/static/sound/2.png");
}

void S_radio::loadOther() {
    showStatus();
    mainLayer()._radio = this;
}

bool S_radio::staticJudgeNode(Movable& node) {
    placeFixPos(node);
    return true;
}

void S_radio::placeFixPos(Movable& node) {
    node._judgeNode = this;
    // The item keeps its x and goes 20 below the radio's world y, corrected for its anchor.
    node.p(Point{node.px(), worldy() - 20} + Tool::getChangeAnchorOffset(node));
    node.placeStaticNode();
}

}  // namespace daytrip::mermaidpark
