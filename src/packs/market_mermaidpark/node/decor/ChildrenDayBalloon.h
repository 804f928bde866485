#pragma once

#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

namespace daytrip::mermaidpark {

/// Up to four balloons that drift on strings tied to one spot.
class ChildrenDayBalloon final : public Sprite {
public:
    /// A model (1 or 2) and a rest point for each balloon; a size where it is not 1.
    ChildrenDayBalloon(std::vector<int> balloonTags, std::vector<Point> balloonPosList,
                       std::vector<double> balloonSizeList = {});

    void onRender() override;

private:
    using Balloons = std::vector<Ref<Sprite>>;

    void loadBallon();
    void balloonEffect(const Balloons& nodes, Node& baseNode);

    std::vector<int> _balloonTags;
    std::vector<Point> _balloonPosList;
    std::vector<double> _balloonSizeList;
    Balloons _childList;
    Ref<DrawNode> _drawNode;
};

}  // namespace daytrip::mermaidpark
