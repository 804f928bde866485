#pragma once

#include "host/shell/Scene.h"

namespace daytrip::liner {

/// The scene of the cruise liner.
class LinerScene final : public PlaceScene {
public:
    explicit LinerScene(const SceneParams& params) : PlaceScene("liner", params) {}

private:
    BaseMainLayer& makeMainLayer() override;
};

}  // namespace daytrip::liner
