#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace daytrip {

class BaseScrollview;

/// A cell of a `BaseScrollview`. It tells three touches apart: a tap, a stroke along the bar, which
/// scrolls it, and a stroke across it, which drags something out of the cell.
class BaseItem : public Sprite {
public:
    /// `id` counts from 1; `image` is the content's picture; what is dragged out goes to `layer`.
    BaseItem(int id, std::string image, Node& layer);

    void onRender() override { createContent(); }
    void onDestructor() override { _move.remove(); }
    bool hitTest(Point world) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    const int _id;

protected:
    virtual void createContent() = 0;
    /// Makes the node that is dragged out, in `_layer`.
    virtual Node& createMoveNode(Point finger) = 0;
    virtual void beganEven(const Touch& touch) = 0;
    /// Every move, and the end, of a drag out of the bar.
    virtual void movedEven(const Touch& touch) = 0;
    virtual void endedEven(const Touch& touch) = 0;
    /// The end of every touch.
    virtual void endedEvenAll(const Touch& touch) = 0;
    virtual void playClickSound() {}

    /// The content drops back into its cell from above.
    void fallDown();

    std::string _image;
    Ref<Node> _layer;
    Ref<Node> _content;
    Ref<Node> _move;
    Point _offset;  ///< From the finger to the dragged node.
    bool _isMoveUi = false;
    bool _isMoveBar = false;
    bool _isTouch = false;

private:
    friend class BaseScrollview;

    Ref<BaseScrollview> _bar;
};

}  // namespace daytrip
