#include "packs/market_mermaidpark/node/draw/Draw.h"

#include <filesystem>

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
constexpr double kAutosaveSeconds = 2;
constexpr int kHighestIndex = 1000000;

}  // namespace

Draw::Draw(DrawPopup& popup, std::optional<int> inComingIndex)
    : _popup(popup), _inComingIndex(inComingIndex) {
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

void Draw::createRenderTexture() {
    _render = make<Canvas>(contentSize()).to(*this).p(center());
    if (!_inComingIndex || !_render->load(picturePath(*_inComingIndex))) {
        _render->stamp(kBlank, center());
    }
}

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
    _isUnsaved = true;
    _isPainted = true;
    _autosave.stop();
    _autosave = plan([this] { save(); }, kAutosaveSeconds);
}

void Draw::save() {
    if (!_render || !_isUnsaved) {
        return;
    }
    const std::filesystem::path path = picturePath(_inComingIndex.value_or(currentIndex()));
    std::error_code ignored;  // Without its folder the picture fails to be written.
    std::filesystem::create_directories(path.parent_path(), ignored);
    // As with the save itself: it is said once, play goes on, and the drawing stays unsaved for the
    // next autosave to try again.
    bool& failing = game().drawingFailing;
    if (!_render->save(path.string())) {
        if (!std::exchange(failing, true)) {
            logLine(
                fmt::format("The drawing cannot be saved to {}. Play goes on; it will try again.",
                            path.string()));
        }
        return;
    }
    failing = false;
    _isUnsaved = false;
}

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
