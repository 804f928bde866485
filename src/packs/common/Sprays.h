#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"

namespace daytrip {

/// Where a sea's row of sprays lies.
struct SprayRow {
    std::string_view picture;
    double z;
    double oddY;
    double evenY;
};

/// Makes 35 crests of foam, 200 apart, that drift to the left and come round again.
std::vector<Ref<Sprite>> loadSprays(Node& parent, const SprayRow& row);

}  // namespace daytrip
