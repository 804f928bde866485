#pragma once

#include "ScratchFolder.h"
#include "drive/Driver.h"

namespace daytrip::bench {

/// The game, started at its picker, with a save that goes when it does.
struct ScratchGame {
    ScratchFolder saves;
    Driver driver{{.store = saves.path()}};
};

}  // namespace daytrip::bench
