#pragma once

#include "host/ui/BaseItem.h"

namespace daytrip::mermaidpark {

class DrawPopup;

/// A cell of the drawing board's bars: a crayon or a picture, to be tapped or dragged out.
class PuzzlesItem final : public BaseItem {
public:
    PuzzlesItem(int barId, int id, DrawPopup& popup, Node& layer, Point offsetP = {});

    /// Shows the cell as in use, or not.
    void mark(bool inUse);

private:
    void createContent() override;
    Node& createMoveNode(Point finger) override;
    void beganEven(const Touch& touch) override;
    void movedEven(const Touch& touch) override;
    void endedEven(const Touch& touch) override;
    void endedEvenAll(const Touch& touch) override;
    void playClickSound() override;

    int _barId;
    Ref<DrawPopup> _popup;
    Point _offsetP;
    bool _canMove = true;
};

}  // namespace daytrip::mermaidpark
