/*
 * Draws the bar's picture, takes its size from it and clips the cells to the same shape.
 */
#include "packs/market_mermaidpark/node/draw/DrawScrollview.h"

#include "engine/scene/ClippingNode.h"
#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr std::string_view kBar = "park/static/popup/draw/ui/bar.png";

}  // namespace

void DrawScrollview::loadDisplay() {
    contentSize(D::img(kBar).to(*this).anchor(0, 0).contentSize());
}

void DrawScrollview::loadClippingNode() {
    if (_itemsSpace == 0) {
        // Unless a spacing is already set, the bar's height is shared among the cells in view.
        _itemsSpace = ch() / _showNum;
    }
    _mclip = make<ClippingNode>(D::img(kBar).p(center())).to(*this, 5);
}

}  // namespace daytrip::mermaidpark
