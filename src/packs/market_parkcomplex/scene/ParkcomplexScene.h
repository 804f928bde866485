#pragma once

#include "host/shell/Scene.h"

namespace daytrip::parkcomplex {

/// The scene of the park complex.
class ParkcomplexScene final : public PlaceScene {
public:
    explicit ParkcomplexScene(const SceneParams& params) : PlaceScene("Parkcomplex", params) {}

private:
    BaseMainLayer& makeMainLayer() override;
};

}  // namespace daytrip::parkcomplex
