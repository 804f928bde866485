#pragma once

#include "engine/scene/Canvas.h"
#include "host/world/StaticNode.h"

namespace daytrip {

/// A picture under a layer, `_imgTexture`, that a finger rubs away. The layer is whole at every
/// visit.
class S_baseDrawBoard : public StaticNode {
public:
    using StaticNode::StaticNode;

    void onRender() override;

    /// Starts a stroke at a screen point.
    void setLastPos(Point world);
    /// Rubs the layer away from the stroke's last point to this screen point.
    void erase(Point world);

protected:
    std::string _imgTexture;

private:
    Ref<Canvas> _layer;
    Point _lastPos;
};

}  // namespace daytrip
