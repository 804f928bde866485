/*
 * Turns touches on a bar's cell into calls on the popup. A drag makes a node that follows the
 * finger, and letting go hands that node to the popup; a tap hands over none. A crayon becomes the
 * popup's pen as soon as it is dragged out, while a picture is a loose sprite that lasts only
 * until it is dropped.
 */
#include "packs/market_mermaidpark/node/draw/DrawItem.h"

#include "host/Kit.h"
#include "packs/market_mermaidpark/node/draw/DrawMove.h"
#include "packs/market_mermaidpark/node/draw/DrawPen.h"
#include "packs/market_mermaidpark/node/draw/DrawPopup.h"

namespace daytrip::mermaidpark {
namespace {

constexpr SoundId kClickSound{26101003};
constexpr SoundId kRefusedSound{26106083};

}  // namespace

PuzzlesItem::PuzzlesItem(int barId, int id, DrawPopup& popup, Node& layer, Point offsetP)
    : BaseItem(id, DrawPopup::cellPicture(barId, id), layer),
      _barId(barId),
      _popup(popup),
      _offsetP(offsetP) {
    mark(false);
}

void PuzzlesItem::mark(bool inUse) {
    display(inUse ? "park/static/popup/draw/ui/grid2.png" : "park/static/popup/draw/ui/grid1.png");
}

void PuzzlesItem::createContent() {
    if (_barId == DrawPopup::Crayons) {
        // Crayons replace whatever offset the constructor was given.
        _offsetP = {20, 0};
    }
    _content = D::img(_image)
                   .to(*this)
                   .p(center() + _offsetP)
                   .scale(_barId == DrawPopup::Creatures ? 0.9 : 1);
}

Node& PuzzlesItem::createMoveNode(Point finger) {
    if (_barId == DrawPopup::Crayons) {
        // The crayon before it leaves at once, not when this one is let go.
        return _popup->takePen(_id, finger);
    }
    return make<DrawMove>(_barId, _id).to(*_layer, DrawPopup::kToolZ).p(finger).scale(1.1);
}

void PuzzlesItem::beganEven(const Touch&) {
    _isTouch = true;
    mark(true);
}

void PuzzlesItem::movedEven(const Touch& touch) {
    if (!_canMove || !_move) {
        return;
    }
    Tool::limitRectMove(_move->p(touch.point + _offset));
    if (auto* pen = _move->as<DrawPen>()) {
        // The pen has no touches of its own yet, so the cell passes them on and the crayon can
        // paint during the drag that took it out.
        pen->onTouchMoved(touch);
    }
}

void PuzzlesItem::endedEven(const Touch& touch) {
    if (const Ref<Node> dragged = std::exchange(_move, nullptr)) {
        const bool accepted = _popup->uiEvent(_barId, _id, dragged.get());
        if (auto* pen = dragged->as<DrawPen>()) {
            pen->onTouchEnded(touch);
            // From here on the pen can be picked up directly.
            pen->bindTouch();
        } else if (!accepted) {
            // Only a refused picture is removed here; an accepted one is already shrinking away by
            // the popup's doing.
            soundEffect::playEffectsfx(kRefusedSound);
            fallDown();
            dragged.remove();
        }
    }
    _popup->updateTouchItem(_barId, _id);
}

void PuzzlesItem::endedEvenAll(const Touch&) {
    if (_isMoveUi || !_popup->_canTouch) {
        return;
    }
    if (!_isMoveBar) {
        _popup->uiEvent(_barId, _id, nullptr);
    }
    // Touching a cell marked it, so scrolling has to undo that: with crayon 3 in use and a scroll
    // begun on 7, the mark returns to 3.
    _popup->updateTouchItem(_barId, _isMoveBar ? _popup->_inScreenPenId : _id);
}

void PuzzlesItem::playClickSound() {
    soundEffect::playEffectsfx(kClickSound);
}

}  // namespace daytrip::mermaidpark
