/*
 * Builds the drawing board and carries events between its parts. Cells report taps and drops
 * through uiEvent(), which either changes the crayon or stamps a picture on the sheet. The crayon
 * in use is shared state: the sheet sends its touches to it, and the crayon bar marks its cell.
 * enter() has to follow onRender(), since it needs the sheet and the bars, and close() saves
 * before the easel is refreshed.
 */
#include "packs/market_mermaidpark/node/draw/DrawPopup.h"

#include "engine/scene/Stage.h"
#include "host/Kit.h"
#include "host/ui/Button.h"
#include "packs/market_mermaidpark/layer/MainLayer.h"
#include "packs/market_mermaidpark/node/draw/Draw.h"
#include "packs/market_mermaidpark/node/draw/DrawEarser.h"
#include "packs/market_mermaidpark/node/draw/DrawItem.h"
#include "packs/market_mermaidpark/node/draw/DrawScrollview.h"
#include "packs/market_mermaidpark/node/draw/S_drawBorad.h"

namespace daytrip::mermaidpark {
namespace {

// From the middle of the screen.
constexpr Point kFrame{0, -30};
constexpr Point kSheet{-58, 5};
constexpr Point kSponge{-58, -292};
constexpr Point kCloseButton{455, -290};
constexpr Point kPenRest{-330, -300};

constexpr double kCellsInView = 5.4;
constexpr int kPicturesPerBar = 8;
// Keeps the middle of a tapped picture this far inside the edges of the sheet.
constexpr double kPictureMargin = 50;

}  // namespace

DrawPopup::DrawPopup(std::string frameName, Node& layer, std::optional<int> inComingIndex,
                     Node& mask)
    : _frameName(std::move(frameName)), _layer(layer), _inComingIndex(inComingIndex), _mask(mask) {}

// Bar 2 with cell 3 gives "park/static/popup/draw/2/3.png", so the values of Bar are also folder
// names.
std::string DrawPopup::cellPicture(int barId, int id) {
    return fmt::format("park/static/popup/draw/{}/{}.png", barId, id);
}

void DrawPopup::onRender() {
    contentSize(V::fullSize()).bindTouch();
    D::img(_frameName).to(*this).p(center() + kFrame);
    // The sheet comes before the sponge, which needs it to wipe on.
    _drawBoard = make<Draw>(*this, _inComingIndex);
    _drawBoard->to(*this).p(center() + kSheet);
    loadBar(Crayons, -455, DrawPen::kCount);
    loadBar(Creatures, 337, kPicturesPerBar);
    loadBar(Shapes, 455, kPicturesPerBar);
    make<DrawEarser>(*_drawBoard, center() + kSponge).to(*this, 1);
    make<Button>("park/static/popup/draw/ui/close.png", [this] { close(); })
        .to(*this)
        .p(center() + kCloseButton);
}

void DrawPopup::loadBar(Bar barId, double x, int cells) {
    auto& bar = make<DrawScrollview>(kCellsInView);
    bar.to(*this).p(center() + Point{x, kSheet.y}).render();
    for (int id = 1; id <= cells; ++id) {
        bar.addItem(make<PuzzlesItem>(barId, id, *this, *_layer));
    }
    // Bars count from 1 and the array from 0.
    _bars[barId - 1] = bar;
}

void DrawPopup::enter() {
    _canTouch = true;
    // Acts as a tap on the remembered crayon, number 1 on a new board, so there is a pen from the
    // start.
    ui1Event(_inScreenPenId, nullptr);
}

void DrawPopup::close() {
    _canTouch = false;
    // The save has to come first, because the easel reads back the file or the kept copy.
    Stage::current().guarded([this] { _drawBoard->save(); });
    if (mainLayer()._easel && _drawBoard->isPainted()) {
        mainLayer()._easel->showNewPicture();
    }
    // The pen hangs in the layer and not in this node, so it would outlive the board if it were
    // not removed here.
    _pen.remove();
    _mask.remove();
    remove();
}

DrawPen& DrawPopup::takePen(int id, Point place) {
    // The old crayon shrinks away by itself while the new one already takes its place.
    if (_pen) {
        _pen->quit();
    }
    _pen = make<DrawPen>(*_drawBoard, id, true);
    _pen->to(*_layer, kToolZ).p(place);
    _inScreenPenId = id;
    updateTouchItem(Crayons, id);
    return *_pen;
}

bool DrawPopup::uiEvent(int barId, int id, Node* dragged) {
    if (barId == Crayons) {
        return ui1Event(id, dragged);
    }
    return barId == Creatures ? ui2Event(id, dragged) : ui3Event(id, dragged);
}

bool DrawPopup::ui1Event(int id, Node* dragged) {
    // A dragged crayon was taken when the drag began, so only a tap has work left. The answer is
    // yes either way, and a crayon is never refused, wherever it is dropped.
    if (!dragged) {
        takePen(id, center() + kPenRest).bindTouch();
    }
    return true;
}

// A tapped picture finds a place of its own on the sheet.
bool DrawPopup::addPicture(Bar barId, int id, Node* dragged) {
    const Rect sheet = _drawBoard->getBoundingBoxWorld();
    const Point place =
        dragged ? dragged->worldpoint()
                : Point{RD::number(sheet.x + kPictureMargin, sheet.right() - kPictureMargin),
                        RD::number(sheet.y + kPictureMargin, sheet.top() - kPictureMargin)};
    // A picture let go outside the sheet leaves no mark, and the cell that sent it takes it away.
    if (!sheet.contains(place)) {
        return false;
    }
    _drawBoard->creatImg(cellPicture(barId, id), place);
    soundEffect::playEffectsfx(sfx::kSparkle);
    Tool::createParticle("sparkle", *this).p(place).z(2);
    if (dragged) {
        // The sheet now has its own stamp, so the dragged sprite is no longer needed.
        dragged->line({scaleTo(0.1, 1), removeSelf()});
    }
    return true;
}

void DrawPopup::updateTouchItem(int barId, int id) {
    for (const Ref<BaseItem>& cell : _bars[barId - 1]->items()) {
        // For the two picture bars the test fails for each cell, which clears the mark left by the
        // touch.
        cell->as<PuzzlesItem>()->mark(barId == Crayons && cell->_id == id);
    }
}

}  // namespace daytrip::mermaidpark
