/*
 * Picks the bulb's picture by _tag, centres it in the node and answers with a slight squash.
 */
#include "packs/market_liner/node/bathroom/S_lamp_toilet.h"

#include "host/Kit.h"

namespace daytrip::liner {

void S_lamp_toilet::loadLamp() {
    _bulb = D::img(fmt::format("common/lamp/{}_1.png", _tag)).to(*this).p(center()).scale(_size);
}

void S_lamp_toilet::ceilingLampEffect() {
    tapSquash({{1, 0.98}, {1, 1.02}});
}

}  // namespace daytrip::liner
