#pragma once

#include "host/shell/Scene.h"

namespace daytrip::mermaidpark {

/// The scene of the mermaid park.
class ParkScene final : public PlaceScene {
public:
    explicit ParkScene(const SceneParams& params) : PlaceScene("park", params) {}

    std::vector<Resource> getResourcesInfos() const override;

private:
    BaseMainLayer& makeMainLayer() override;
};

}  // namespace daytrip::mermaidpark
