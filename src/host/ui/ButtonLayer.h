#pragma once

#include "engine/scene/Node.h"

namespace daytrip {

/// What lies over every place: the button that leads back to the picker.
class ButtonLayer final : public Node {
public:
    void onRender() override;
    /// Does nothing while the layer is hidden, as during a journey.
    void onBackButton();
};

}  // namespace daytrip
