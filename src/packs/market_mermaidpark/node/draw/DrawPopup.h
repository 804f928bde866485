#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace daytrip::mermaidpark {

class Draw;
class DrawPen;
class DrawScrollview;

/// The drawing board, over the whole park: the sheet, crayons on its left, two bars of pictures on
/// its right, a sponge, and a button that closes it.
class DrawPopup final : public Node {
public:
    enum Bar { Crayons = 1, Creatures, Shapes };
    /// Of what follows a finger, in the layer.
    static constexpr double kToolZ = 999;

    DrawPopup(std::string frameName, Node& layer, std::optional<int> inComingIndex, Node& mask);

    static std::string cellPicture(int barId, int id);

    void onRender() override;
    /// Keeps every touch from the park behind.
    bool onTouchBegan(const Touch&) override { return true; }

    void enter();
    /// Saves the picture and gives the park back.
    void close();
    /// Puts a new crayon in place of the one in use; it takes no touches yet.
    DrawPen& takePen(int id, Point place);
    /// A cell was tapped, or `dragged` from it was let go; answers whether that did something.
    bool uiEvent(int barId, int id, Node* dragged);
    /// Marks the cell in use. Only a crayon stays in use.
    void updateTouchItem(int barId, int id);

    Ref<Draw> _drawBoard;
    Ref<DrawPen> _pen;
    bool _canTouch = false;
    int _inScreenPenId = 1;

private:
    void loadBar(Bar barId, double x, int cells);
    bool ui1Event(int id, Node* dragged);
    bool ui2Event(int id, Node* dragged) { return addPicture(Creatures, id, dragged); }
    bool ui3Event(int id, Node* dragged) { return addPicture(Shapes, id, dragged); }
    bool addPicture(Bar barId, int id, Node* dragged);

    std::string _frameName;
    Ref<Node> _layer;
    std::optional<int> _inComingIndex;
    Ref<Node> _mask;
    std::array<Ref<DrawScrollview>, 3> _bars;
};

}  // namespace daytrip::mermaidpark
