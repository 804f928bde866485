/*
 * Binds the place name "seaside" to the shared scene base and supplies the layer that belongs to
 * it.
 */
#pragma once

#include "host/shell/Scene.h"

namespace daytrip::seaside {

/// The scene of the seaside.
class SeasideScene final : public PlaceScene {
public:
    explicit SeasideScene(const SceneParams& params) : PlaceScene("seaside", params) {}

    bool isIgnoreAdForDrag() const override { return true; }

private:
    BaseMainLayer& makeMainLayer() override;
};

}  // namespace daytrip::seaside
