/*
 * Turns the moves of one finger into strokes on the sheet, each starting where the last one ended.
 * Touches may come from the pen itself, from the sheet or from the cell it was dragged out of, and
 * the first to arrive claims the pen until that finger is lifted.
 */
#include "packs/market_mermaidpark/node/draw/DrawPen.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/node/draw/Draw.h"
#include "packs/market_mermaidpark/node/draw/DrawPopup.h"

namespace daytrip::mermaidpark {
namespace {

/// The fifth is the rainbow crayon.
constexpr std::optional<Color> kColors[DrawPen::kCount] = {
    Color{245, 78, 78}, Color{255, 210, 60}, Color{60, 160, 235},  Color{80, 195, 100},
    std::nullopt,       Color{255, 150, 50}, Color{255, 140, 190}, Color{155, 110, 230},
    Color{154, 98, 64}, Color{60, 50, 66}};
constexpr double kScraperSize = 2;
constexpr double kSlant = -45;
/// The shortest stroke that leaves a mark.
constexpr Point kDot{1.5, 0};

}  // namespace

DrawPen::DrawPen(Draw& drawBoard, std::string_view picture, Tip tip)
    : Sprite(picture), _drawBoard(drawBoard), _tip(tip) {}

DrawPen::DrawPen(Draw& drawBoard, int id, bool isEnter)
    : DrawPen(drawBoard, DrawPopup::cellPicture(DrawPopup::Crayons, id), tipOf(id)) {
    anchor(0, 0.5).rotate(kSlant);
    if (isEnter) {
        scale(0.6).line({easing(Ease::BackOut, scaleTo(0.15, 1))});
    }
}

DrawPen::Tip DrawPen::tipOf(int id) {
    // Numbers start at 1 and are held to the table: 5 reads entry 4, which has no colour and so
    // gets the scraper's size of 2, while 12 would read the last entry.
    const std::optional<Color> color = kColors[std::clamp(id, 1, kCount) - 1];
    return {color, color ? 1 : kScraperSize};
}

bool DrawPen::onTouchBegan(const Touch& touch) {
    if (!_canTouch || _finger) {
        return false;
    }
    onTouchMoved(touch);
    return true;
}

void DrawPen::onTouchMoved(const Touch& touch) {
    if (!_canTouch || !_drawBoard) {
        return;
    }
    // A drag out of a cell begins with a move, so the finger is claimed here. Starting 1.5 points
    // back makes a mere tap long enough to leave one stamp.
    if (!_finger) {
        _finger = touch.finger;
        _touchPos = touch.point - kDot;
    }
    // Moves of a point or less leave the start where it is, so slow ones add up until they are
    // drawn.
    if (isHeldBy(touch) && PT::distance(_touchPos, touch.point) > 1) {
        Tool::limitRectMove(p(touch.point));
        _drawBoard->draw(std::exchange(_touchPos, touch.point), touch.point, _tip.color,
                         Draw::kStroke, _tip.size);
    }
}

void DrawPen::onTouchEnded(const Touch& touch) {
    if (isHeldBy(touch)) {
        _finger.reset();
    }
}

void DrawPen::quit() {
    // A crayon that is shrinking away must not paint or be picked up again.
    _canTouch = false;
    stopAllActions().line({scaleTo(0.15, 0), removeSelf()});
}

}  // namespace daytrip::mermaidpark
