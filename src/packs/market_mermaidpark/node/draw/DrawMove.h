#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace daytrip::mermaidpark {

/// A picture on its way from a bar to the sheet.
class DrawMove final : public Sprite {
public:
    DrawMove(int barId, int id);

    const std::string _imagePath;
};

}  // namespace daytrip::mermaidpark
