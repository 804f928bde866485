#pragma once

#include <optional>

#include "engine/scene/Sprite.h"

namespace daytrip::mermaidpark {

class Draw;

/// The crayon in use. Its tip follows one finger and paints; it stays where it is let go.
class DrawPen : public Sprite {
public:
    static constexpr int kCount = 10;

    /// With `isEnter` it pops up as it appears.
    DrawPen(Draw& drawBoard, int id, bool isEnter);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// Shrinks away.
    void quit();

    bool _canTouch = true;

protected:
    struct Tip {
        std::optional<Color> color;  ///< None scrapes.
        double size = 1;
    };

    DrawPen(Draw& drawBoard, std::string_view picture, Tip tip);

    bool isHeldBy(const Touch& touch) const { return _finger == touch.finger; }

private:
    static Tip tipOf(int id);

    Ref<Draw> _drawBoard;
    Tip _tip;
    std::optional<int> _finger;
    Point _touchPos;  ///< Where the last stroke ended.
};

}  // namespace daytrip::mermaidpark
