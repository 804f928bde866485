#pragma once

#include <optional>
#include <string>

#include "engine/scene/Canvas.h"

namespace daytrip::mermaidpark {

class DrawPopup;

/// The sheet of the drawing board. Where it is scraped away, a rainbow shows through.
class Draw final : public Sprite {
public:
    static constexpr std::string_view kBlank = "park/static/popup/draw/board.png";
    static constexpr std::string_view kRainbow = "park/static/popup/draw/colorBoard.png";
    static constexpr std::string_view kStroke = "park/static/popup/draw/stroke.png";
    /// After the last stroke; also how often a drawing that could not be written is tried again.
    static constexpr double kAutosaveSeconds = 2;

    /// Starts from the stored picture `inComingIndex`, if there is one that can be read.
    Draw(DrawPopup& popup, std::optional<int> inComingIndex);

    static std::string picturePath(int index);
    /// The number of the picture that stands on the easel.
    static int currentIndex();
    /// The drawing of that number that could not be written yet, if there is one.
    static const Bitmap* unwritten(int index);
    /// Tries again to write a drawing that could not be written.
    static void writeUnwritten();

    /// A straight stroke between two screen points. Without a colour it scrapes.
    void draw(Point startPos, Point endPos, std::optional<Color> color,
              std::string_view paintPath = kStroke, double scaleSize = 1);
    /// Stamps a picture on a screen point.
    void creatImg(std::string_view paintPath, Point pos);
    /// Writes the picture if it has changed. One that cannot be written is logged once, and kept
    /// for the run to be written the next time.
    void save();
    bool isPainted() const { return _isPainted; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onExitTransitionStart() override { save(); }

    Ref<Canvas> _render;

private:
    using Sprite::draw;

    /// Answers whether it was written; one that was not is logged once.
    static bool write(int index, const Bitmap& pixels);

    void createRenderTexture();
    void noteChange();

    Ref<DrawPopup> _popup;
    std::optional<int> _inComingIndex;
    ActionHandle _autosave;
    bool _isUnsaved = false;
    bool _isPainted = false;
};

}  // namespace daytrip::mermaidpark
