/*
 * Works as a pen with a wide white tip, adding only the slide back to its resting place.
 */
#include "packs/market_mermaidpark/node/draw/DrawEarser.h"

#include "host/Kit.h"

namespace daytrip::mermaidpark {
namespace {

constexpr double kWipeSize = 3.5;

}  // namespace

DrawEarser::DrawEarser(Draw& drawBoard, Point home)
    : DrawPen(drawBoard, "park/static/popup/draw/ui/eraser.png", {kWhite, kWipeSize}), _home(home) {
    p(home).bindTouch();
}

bool DrawEarser::onTouchBegan(const Touch& touch) {
    // A slide home that is still running would pull the sponge away from the finger.
    stopAllActions();
    return DrawPen::onTouchBegan(touch);
}

void DrawEarser::onTouchEnded(const Touch& touch) {
    DrawPen::onTouchEnded(touch);
    line({easing(Ease::SineOut, moveTo(0.25, _home))});
}

}  // namespace daytrip::mermaidpark
