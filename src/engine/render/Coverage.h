#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace daytrip {

/// Where a picture shows anything, so that no time goes into drawing the rest. All boxes allow for
/// filtering, which looks one pixel further.
struct Coverage {
    /// Around everything that is not transparent.
    PixelBox bounds;
    /// What is not transparent, cut into the blocks that need no blending and those that do.
    std::vector<PixelBox> opaque;
    std::vector<PixelBox> blended;
    int opaqueArea = 0;
    /// Whether all columns (or rows) are alike, so that stretching looks the same as repeating.
    bool sameColumns = false;
    bool sameRows = false;

    static Coverage of(const Bitmap& bitmap);
};

}  // namespace daytrip
