#include "host/base/S_bed_lateral.h"

#include "host/Kit.h"

namespace daytrip {
namespace {
/// Where the mouth of a sleeper without a face of its own is, as a share of its height.
constexpr double kMouthHeight = 0.4;
}  // namespace

S_bed_lateral::S_bed_lateral(const Params& params) : StaticNode(params) {
    _categoryName = "s_bed";
    _canPlaceRole = true;
}

Point S_bed_lateral::getRoleOffset(Movable& node) const {
    const Role* role = node.asRole();
    const Point mouth = role ? role->getMouth()->worldpoint()
                             : node.convertToWorldSpace({node.cw() / 2, node.ch() * kMouthHeight});
    return _sleepMouthPos - convertToNodeSpace(mouth);
}

}  // namespace daytrip
