/*
 * Fits the ski resort into PlaceScene under the name Skiresort by overriding the making of its
 * layer, its resource list and one drag setting.
 */
#pragma once

#include "host/shell/Scene.h"

namespace daytrip::skiresort {

/// The scene of the ski resort.
class SkiresortScene final : public PlaceScene {
public:
    explicit SkiresortScene(const SceneParams& params) : PlaceScene("Skiresort", params) {}

    std::vector<Resource> getResourcesInfos() const override;
    bool isIgnoreAdForDrag() const override { return true; }

private:
    BaseMainLayer& makeMainLayer() override;
};

}  // namespace daytrip::skiresort
