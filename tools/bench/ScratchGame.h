#pragma once

#include "ScratchFolder.h"
#include "bench/Scenario.h"
#include "drive/Driver.h"

namespace daytrip::bench {

/// The game, started at its picker, with a save that goes when it does.
struct ScratchGame {
    explicit ScratchGame(Size window = kScreen)
        : driver({.store = saves.path(), .screen = window}) {}

    ScratchFolder saves;
    Driver driver;
};

}  // namespace daytrip::bench
