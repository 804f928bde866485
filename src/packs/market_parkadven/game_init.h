#pragma once

#include "host/shell/Pack.h"

namespace daytrip::parkadven {

/// The pack's globals, which last for the run.
class Game final : public kv::GameBase {
public:
    // Each ride sets its flag at its first start in a run.
    bool G_TURN_ON_FLAG_TRAMPOLINE = false;
    bool G_TURN_ON_FLAG_ROLLER_COASTER = false;
    bool G_TURN_ON_FLAG_ROTATING_PLANET = false;
    bool G_TURN_ON_FLAG_FLYSAUCER = false;
};

Game& game();

const Pack& pack();
/// The classes that the layout's rows may name.
ItemTypes itemTypes();

}  // namespace daytrip::parkadven
