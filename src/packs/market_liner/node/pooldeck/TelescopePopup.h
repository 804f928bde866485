#pragma once

#include "engine/scene/Node.h"

namespace daytrip::liner {

/// The view through the telescope: a finger sweeps it along the horizon, past islands, ships and
/// sea creatures. A touch outside the lens closes it.
class TelescopePopup final : public Node {
public:
    void onRender() override;
    void enter();

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void loadPanorama();
    void loadEyepiece();

    Ref<Node> _panorama;
};

}  // namespace daytrip::liner
