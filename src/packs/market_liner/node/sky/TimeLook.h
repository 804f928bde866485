#pragma once

#include <variant>

#include "engine/scene/Node.h"
#include "packs/market_liner/game_init.h"

namespace daytrip::liner {

/// The colours of a white picture.
struct Tints {
    Color day;
    Color dusk;
    Color night;

    Color at(TimeType time) const {
        return time == TimeType::Day ? day : time == TimeType::Dusk ? dusk : night;
    }
};

/// Two pictures that lie on a day picture and fade in at their time.
struct Overlays {
    Ref<Node> _night;
    Ref<Node> _dusk;
};

/// Water under a shader, which shows as much as the sea's overlay for its time does.
struct SeaMask {
    TimeType time;
};

/// How a node changes with the time of day.
using TimeLook = std::variant<Tints, Overlays, SeaMask>;

}  // namespace daytrip::liner
