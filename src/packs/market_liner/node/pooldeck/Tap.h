#pragma once

#include "engine/scene/Node.h"

namespace daytrip::liner {

/// Whether a touch that has ended was a tap. The big things of the pool deck wait for one, so that
/// the child can still drag the world by them.
inline bool wasTap(const Touch& touch) {
    return (touch.point - touch.start).length() < 20;
}

}  // namespace daytrip::liner
