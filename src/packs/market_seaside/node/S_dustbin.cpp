/*
 * Gives the shared bin its beach pictures and adds one refusal of its own to the base class's
 * test.
 */
#include "packs/market_seaside/node/S_dustbin.h"

#include "host/Kit.h"

namespace daytrip::seaside {

S_dustbin::S_dustbin(const Params& params) : S_baseDustbin(params) {
    _imgName = "seaside/static/dustbin/1.png";
}

void S_dustbin::loadOther() {
    D::img("seaside/static/dustbin/2.png").to(*this, 999).anchor(kFoot).p(cw() / 2, 5);
}

bool S_dustbin::canSwallow(const Movable& node) const {
    return S_baseDustbin::canSwallow(node) && !node.isCategory("d_swimmingring");
}

void S_dustbin::drop(Movable& node) {
    // Items vanish at a point 10 left of the middle and 60 up.
    swallow(node, {.mouth = {cw() / 2 - 10, 60}});
}

}  // namespace daytrip::seaside
