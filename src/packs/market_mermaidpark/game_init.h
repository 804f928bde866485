#pragma once

#include <optional>

#include "engine/render/Bitmap.h"
#include "host/shell/Pack.h"

namespace daytrip::mermaidpark {

/// The pack's globals, which last for the run.
class Game final : public kv::GameBase {
public:
    /// A drawing that could not be written, by its number: kept for the run, so that the board and
    /// the easel show it, until it can be.
    struct Drawing {
        int index;
        Bitmap pixels;
    };

    std::optional<Drawing> unwrittenDrawing;
    /// Whether the drawing could not be saved the last time, which is said once.
    bool drawingFailing = false;
};

Game& game();

const Pack& pack();
/// The classes that the layout's rows may name.
ItemTypes itemTypes();

}  // namespace daytrip::mermaidpark
