/*
 * Stamps a cover onto a canvas and erases it along a finger's stroke. `onRender` has to come first
 * to make the canvas, then `setLastPos`, then `erase` for each move.
 */
#include "host/base/S_baseDrawBoard.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
constexpr std::string_view kBrush = "common/wipe.png";
constexpr double kBrushSpacing = 6;
}  // namespace

void S_baseDrawBoard::onRender() {
    StaticNode::onRender();
    _layer = make<Canvas>(contentSize()).to(*this, 1).p(center());
    _layer->stamp(_imgTexture, center());
}

void S_baseDrawBoard::setLastPos(Point world) {
    _lastPos = _layer->convertToNodeSpace(world);
    _layer->erase(kBrush, _lastPos);
}

void S_baseDrawBoard::erase(Point world) {
    const Point end = _layer->convertToNodeSpace(world);
    // Rounding up keeps dabs at most 6 apart: 20 units take 4 dabs, 5 apart. Without movement
    // there are none, and nothing is divided by 0.
    const int dabs = static_cast<int>(std::ceil(PT::distance(_lastPos, end) / kBrushSpacing));
    for (int dab = 1; dab <= dabs; ++dab) {
        _layer->erase(kBrush, _lastPos + (end - _lastPos) * dab / dabs);
    }
    _lastPos = end;
}

}  // namespace daytrip
