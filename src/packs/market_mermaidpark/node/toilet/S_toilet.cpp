/*
 * Builds the booth from layered pictures and registers it in the main layer's night list, through
 * which night() and daytime() switch the window picture. What is dropped on it goes to the floor.
 */
#include "packs/market_mermaidpark/node/toilet/S_toilet.h"

#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr std::string_view kNightFront = "park/static/toilet/front_n.png";
constexpr double kRightEdge = 315;

}  // namespace

S_toilet::S_toilet(const Params& params) : StaticNode(params) {
    _categoryName = "s_toilet";
    _imgName = "park/static/toilet/base.png";
    _canPlaceRole = true;
}

void S_toilet::initData() {
    D::img("park/static/toilet/top.png").to(*this, 8000).p(155.93, 286.66).scale(1.3);
    D::img("park/static/toilet/top_shadow.png").to(*this, 7950).p(155.93, 280).scale(1.3);
    D::img("park/static/toilet/front.png").to(*this, 500).p(center());
    // The night picture is optional: without the file _nightNode stays empty.
    if (IO::exists(kNightFront)) {
        _nightNode = D::img(kNightFront).to(*this, 501).p(center()).opacity(0).hide();
    }
    mainLayer()._night_S_node.emplace_back(this);
}

bool S_toilet::staticJudgeNode(Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    // A node 100 wide dropped at x 270 would reach 320, past 315, so its x is shifted before it is
    // placed.
    if (dropPoint(box).x + box.width / 2 > kRightEdge) {
        node.px(node.px() + Tool::getChangeAnchorOffset(node, {1, 0}).x);
    }
    placeFloor(node, -20);
    return true;
}

}  // namespace daytrip::mermaidpark
