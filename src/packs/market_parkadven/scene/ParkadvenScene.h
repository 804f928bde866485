#pragma once

#include "host/shell/Scene.h"

namespace daytrip::parkadven {

/// The scene of the adventure park.
class ParkadvenScene final : public PlaceScene {
public:
    explicit ParkadvenScene(const SceneParams& params) : PlaceScene("Parkadven", params) {}

private:
    BaseMainLayer& makeMainLayer() override;
};

}  // namespace daytrip::parkadven
