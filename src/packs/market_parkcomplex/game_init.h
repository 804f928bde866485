#pragma once

#include "host/shell/Pack.h"

namespace daytrip::parkcomplex {

/// The pack's globals, which last for the run.
class Game final : public kv::GameBase {
public:
    // Each ride sets its flag at its first start in a run.
    bool G_TURN_ON_FLAG_FLOWER_CAR = false;
    bool G_TURN_ON_FLAG_BUMPER_CAR = false;
    bool G_TURN_ON_FLAG_SHIP = false;
    bool G_TURN_ON_FLAG_ROTATECUP = false;
};

Game& game();

const Pack& pack();
/// The classes that the layout's rows may name.
ItemTypes itemTypes();

}  // namespace daytrip::parkcomplex
