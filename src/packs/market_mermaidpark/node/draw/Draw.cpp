/*
 * Holds the sheet as a canvas laid over a rainbow picture, so erasing pixels uncovers the rainbow
 * and stamping covers it. Touches go through the popup to the pen in use, which calls back with
 * strokes in screen points. A change restarts a short timer that ends in a save. A save that fails
 * leaves a copy of the pixels in the game state, which is shared with the easel and with the next
 * board that opens.
 */
#include "packs/market_mermaidpark/node/draw/Draw.h"

#include <filesystem>

#include "engine/files/Files.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Stage.h"
#include "host/Kit.h"
#include "host/store/ST.h"
#include "packs/market_mermaidpark/game_init.h"
#include "packs/market_mermaidpark/node/draw/DrawPen.h"
#include "packs/market_mermaidpark/node/draw/DrawPopup.h"

namespace daytrip::mermaidpark {
namespace {

constexpr double kStampSpacing = 11;
constexpr int kHighestIndex = 1000000;

}  // namespace

Draw::Draw(DrawPopup& popup, std::optional<int> inComingIndex)
    : _popup(popup), _inComingIndex(inComingIndex) {
    // The size has to be set first, because the canvas is made to the same size and both pictures
    // are centred by it.
    contentSize(Stage::current().pictures().sizeOf(kBlank)).bindTouch();
    D::img(kRainbow).to(*this).p(center());
    createRenderTexture();
}

std::string Draw::picturePath(int index) {
    return fmt::format("{}/drawBoard/{}.png", CAMERA_PHOTO_PATH(), index);
}

int Draw::currentIndex() {
    return Value(ST::getNumber("DRAW_BOARD_INDEX").value_or(1)).integerIn(1, kHighestIndex, 1);
}

// The pointer leads into the game state, so it holds only until that drawing is written or
// replaced.
const Bitmap* Draw::unwritten(int index) {
    const std::optional<Game::Drawing>& drawing = game().unwrittenDrawing;
    return drawing && drawing->index == index ? &drawing->pixels : nullptr;
}

void Draw::writeUnwritten() {
    std::optional<Game::Drawing>& drawing = game().unwrittenDrawing;
    // The copy is dropped only after a successful write, so a failed try leaves it for the next
    // one.
    if (drawing && write(drawing->index, drawing->pixels)) {
        drawing.reset();
    }
}

void Draw::createRenderTexture() {
    _render = make<Canvas>(contentSize()).to(*this).p(center());
    // A kept copy goes before the file, which the failed write did not bring up to date.
    if (const Bitmap* kept = _inComingIndex ? unwritten(*_inComingIndex) : nullptr) {
        _render->show(*kept);
        // Lets save() write the kept drawing even if no stroke follows.
        _isUnsaved = true;
    } else if (!_inComingIndex || !_render->load(picturePath(*_inComingIndex))) {
        _render->stamp(kBlank, center());
    }
}

// Stamps lie 11 points apart from the start, and the end itself is often left out: a length of 30
// gives stamps at 0, 11 and 22. A length of 1.5 still gives one. The early return for short
// strokes also keeps the division below from meeting a zero length.
void Draw::draw(Point startPos, Point endPos, std::optional<Color> color,
                std::string_view paintPath, double scaleSize) {
    const double length = PT::distance(startPos, endPos);
    if (!_render || length <= 1) {
        return;
    }
    for (int i = 0; i * kStampSpacing <= length; ++i) {
        const Point at = _render->convertToNodeSpace(startPos + (endPos - startPos) *
                                                                    (i * kStampSpacing / length));
        color ? _render->stamp(paintPath, at, scaleSize, *color)
              : _render->erase(paintPath, at, scaleSize);
    }
    noteChange();
}

void Draw::creatImg(std::string_view paintPath, Point pos) {
    if (_render) {
        _render->stamp(paintPath, _render->convertToNodeSpace(pos));
        noteChange();
    }
}

// Saving waits for a pause in the drawing, so that it never makes a stroke stutter.
void Draw::noteChange() {
    // The first flag falls once the picture is written; the second stays up, so that closing knows
    // the easel needs a new picture.
    _isUnsaved = true;
    _isPainted = true;
    _autosave.stop();
    _autosave = plan([this] { save(); }, kAutosaveSeconds);
}

void Draw::save() {
    if (!_render || !_isUnsaved) {
        return;
    }
    const int index = _inComingIndex.value_or(currentIndex());
    std::optional<Game::Drawing>& kept = game().unwrittenDrawing;
    if (write(index, _render->pixels())) {
        _isUnsaved = false;
        // A kept drawing with another number is still waiting for its own write and must stay.
        if (kept && kept->index == index) {
            kept.reset();
        }
    } else {
        // Kept for the board's own next try, and for when the board has closed.
        kept = Game::Drawing{index, _render->pixels()};
    }
}

bool Draw::write(int index, const Bitmap& pixels) {
    const std::filesystem::path path = picturePath(index);
    std::error_code ignored;  // Without its folder the picture fails to be written.
    std::filesystem::create_directories(path.parent_path(), ignored);
    // As with the save itself: it is said once, and play goes on.
    bool& failing = game().drawingFailing;
    if (!Files::writeAtomically(path.string(), pixels.toPng())) {
        // Only the first failure in a row is logged; a success lowers the flag, so a later failure
        // is logged again.
        if (!std::exchange(failing, true)) {
            logLine(
                fmt::format("The drawing cannot be saved to {}. Play goes on; it will try again.",
                            path.string()));
        }
        return false;
    }
    failing = false;
    return true;
}

// A touch on the sheet works the pen from wherever the pen lies; without a pen the touch is not
// taken.
bool Draw::onTouchBegan(const Touch& touch) {
    return _popup->_pen && _popup->_pen->onTouchBegan(touch);
}

void Draw::onTouchMoved(const Touch& touch) {
    if (_popup->_pen) {
        _popup->_pen->onTouchMoved(touch);
    }
}

void Draw::onTouchEnded(const Touch& touch) {
    if (_popup->_pen) {
        _popup->_pen->onTouchEnded(touch);
    }
}

}  // namespace daytrip::mermaidpark
