/*
 * Adds two half-transparent particle effects at 30 and 70 percent of the pool's width, halfway up.
 */
#include "packs/market_skiresort/node/summit/S_hotspring.h"

#include "host/Kit.h"

namespace daytrip::skiresort {

void S_hotspring::loadOther() {
    Furniture::loadOther();
    for (const double share : {0.3, 0.7}) {
        Tool::createParticle("zhengqi", *this).p(cw() * share, ch() / 2).z(700).opacity(130);
    }
}

}  // namespace daytrip::skiresort
