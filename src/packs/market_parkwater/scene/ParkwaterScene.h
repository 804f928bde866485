#pragma once

#include "host/shell/Scene.h"

namespace daytrip::parkwater {

/// The scene of the water park.
class ParkwaterScene final : public PlaceScene {
public:
    explicit ParkwaterScene(const SceneParams& params) : PlaceScene("Parkwater", params) {}

    std::vector<Resource> getResourcesInfos() const override;

private:
    BaseMainLayer& makeMainLayer() override;
};

}  // namespace daytrip::parkwater
