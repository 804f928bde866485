#pragma once

#include "host/shell/Pack.h"

namespace daytrip::mermaidpark {

/// The pack's globals, which last for the run.
class Game final : public kv::GameBase {
public:
    /// Whether the drawing could not be saved the last time, which is said once.
    bool drawingFailing = false;
};

Game& game();

const Pack& pack();
/// The classes that the layout's rows may name.
ItemTypes itemTypes();

}  // namespace daytrip::mermaidpark
