/*
 * Gives the moon a pair of event methods that simply call the node's own hide and show.
 */
#pragma once

#include "packs/common/S_moon.h"
#include "packs/market_liner/node/sky/LinerSkyBody.h"

namespace daytrip::liner {

/// The liner's moon.
class Bg_moon final : public LinerSkyBody<S_moon> {
public:
    using LinerSkyBody::LinerSkyBody;

    void hideEvent() { hide(); }
    void showEvent() { show(); }
};

}  // namespace daytrip::liner
