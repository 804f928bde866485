/*
 * Builds the invisible boxes; the forwarding kind is the plain one with its touches sent on, so a
 * change to the properties below reaches both.
 */
#include "packs/market_liner/node/TouchMask.h"

#include "host/Kit.h"

namespace daytrip::liner {

S_normal& loadTouchMask(Item& owner, Size size, Point pos, double depth, std::string_view name) {
    return MivoTool::build<S_normal>(owner, {{"position", pos},
                                             {"contentSize", size},
                                             {"z", depth},
                                             {"name", std::string(name)},
                                             {"ignoreDetect", true}});
}

S_normal& loadForwardingMask(Item& owner, Size size, Point pos, double depth,
                             std::string_view name) {
    S_normal& mask = loadTouchMask(owner, size, pos, depth, name);
    mask.forwardTouchesTo(owner);
    return mask;
}

}  // namespace daytrip::liner
