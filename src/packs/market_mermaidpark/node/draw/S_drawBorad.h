#pragma once

#include "engine/scene/Canvas.h"
#include "host/world/StaticNode.h"

namespace daytrip::mermaidpark {

/// The easel. It shows the child's picture, and a tap opens the drawing board.
class S_drawBorad final : public StaticNode {
public:
    static constexpr std::string_view TAG = "S_drawBorad";

    explicit S_drawBorad(const Params& params);

    void loadOther() override;
    void onExitTransitionStart() override;
    void onTouchBegan2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;

    /// Shows the picture that has just been saved, or kept to be written, with a puff.
    void showNewPicture();

private:
    void loadPicture();

    Ref<Node> _sheet;
    Ref<Canvas> _picture;
};

}  // namespace daytrip::mermaidpark
