#pragma once

#include "host/shell/Scene.h"

namespace daytrip {

/// Where the game opens: a swaying picture of each place, which a tap enters.
class PickerScene final : public Scene {
public:
    PickerScene() : Scene("picker") {}

    void onRender() override;
};

}  // namespace daytrip
