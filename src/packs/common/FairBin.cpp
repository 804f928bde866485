/*
 * Takes a dropped node in through one of two mouths, chosen by the half of the bin that it is
 * dropped over, and notes that mouth so that the particles rise from the latest one.
 */
#include "packs/common/FairBin.h"

#include "host/Kit.h"

namespace daytrip {
namespace {

constexpr double kRightMouth = 0.6;
constexpr double kMouthY = 40;
constexpr double kBurstRise = 40;
constexpr double kSinkSeconds = 0.2;

}  // namespace

// Only 0.6 of the node's width counts: one 100 wide fits if 60 times the scale is less than the
// bin's width.
bool FairBin::canSwallow(const Movable& node) const {
    return node.getCascadeBoundingBox().width * 0.6 * MARKET_BG_SCALE2 <
           getBoundingBoxWorld().width;
}

void FairBin::drop(Movable& node) {
    drop(node, dropPoint(node.getCascadeBoundingBox()));
}

void FairBin::drop(Movable& node, Point nodePos) {
    // A drop exactly on the middle goes to the right.
    const double share = nodePos.x < cw() / 2 ? _leftMouth : kRightMouth;
    const Throw way{.mouth = {cw() * share, kMouthY}, .endScale = 0.5};
    // Throws may overlap, so each notes its mouth just before it ends.
    node.plan([this, mouth = way.mouth] { _mouth = mouth; }, way.seconds);
    swallow(node, way);
    node.plan([&node] { node.z(1); }, kSinkSeconds);
}

void FairBin::createParticle() {
    Tool::createParticle("lajitonglz", *this).p(_mouth + Point{0, kBurstRise}).z(2000);
}

}  // namespace daytrip
