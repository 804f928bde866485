#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "host/util/Globals.h"

namespace daytrip::skiresort {

/// How one emitter snows. Places are in the space of the flakes' parent.
struct Snowfall {
    double zOrder = 9999;
    /// Each flake falls behind or before the nearest of these, by where it is to end.
    std::vector<Ref<Node>> checkZNodes;
    int roundNum = 13;    ///< The most flakes in a burst.
    bool isDoor = false;  ///< Covers the parent itself, whatever the offsets and `posY` say.
    double offset1 = 0;
    double offset2 = V::w();
    double posY = V::h() / MARKET_BG_SCALE2;
    Point scaleSize{3, 5};  ///< The smallest and the largest flake, in tenths.
    int iNum = 6;           ///< The lower it is, the further the flakes fall.
    std::vector<std::string> imageTb;
};

/// Lets flakes spin and sway down in `layer` for as long as that lives; null starts nothing.
void loadSnows(Node* layer, Snowfall snow);

}  // namespace daytrip::skiresort
