/*
 * Holds what rides into the swimming pool share: working out and recording the landing point,
 * shutting off touches, swinging limbs and the final splash. Landing positions are in the pool's
 * coordinates, which toPool produces from the ride's own. The ride must be a direct child of the
 * pool, or pool() throws std::bad_cast.
 */
#include "packs/market_parkwater/node/pool/PoolRide.h"

#include "host/Kit.h"
#include "packs/market_parkwater/node/pool/S_swimmingpool.h"

namespace daytrip::parkwater {
namespace {

constexpr double kSwingSeconds = 0.2;

void swing(RolePart& part, double first, double second) {
    // The part's _dir scales both angles, so -30 becomes 30 where it is -1.
    part.line({rotateTo(kSwingSeconds, first * part._dir),
               rotateTo(kSwingSeconds, second * part._dir), rotateTo(kSwingSeconds, 0)});
}

Step nod(double angle) {
    return easing(Ease::SineInOut, rotateTo(kSwingSeconds, angle));
}

}  // namespace

PoolRide::PoolRide(const Params& params) : StaticNode(params) {
    _canPlaceRole = true;
}

S_swimmingpool& PoolRide::pool() const {
    return dynamic_cast<S_swimmingpool&>(*getParent());
}

Point PoolRide::toPool(Point own) const {
    return toParent().apply(own);
}

// Records the landing with the pool as holder, without placing the rider there; z is saved only if
// the landing has one.
void PoolRide::processingData(Movable& rider, const Landing& landing) const {
    MivoTool::saveData(rider, landing.pos, &pool());
    if (landing.z) {
        rider.saveParam("z", *landing.z);
    }
}

void PoolRide::splashDown(Movable& rider, const Landing& landing, double hop) const {
    // The rider joins the pool first, so that floating and waves start on a node already in the
    // water.
    rider.placeNode(pool(), {.pos = landing.pos, .z = landing.z, .high = hop, .noIgnore = true});
    S_swimmingpool::placeFloatAction(rider);
    pool().loadWave(rider);
    pool().waveAni(landing.pos);
}

// Shifts the point by the rider's scaled height: at 190, a special role is raised by 20 and any
// other rider is left as it is.
Point PoolRide::adjustSlidePos(Movable& rider, Point point) {
    const double height = rider.ch() * rider.scaleY();
    if (const Role* role = rider.asRole(); role && role->_isSpecialRole) {
        point.y += height > 210 ? -10 : height > 180 ? 20 : 30;
    } else if (height > 200) {
        point.y -= 10;
    }
    return point;
}

void PoolRide::setIgnoreDetct(Movable& rider, bool ignore) {
    rider._ignoreDetect = ignore;
    rider._ignoreTouch = ignore;
    if (Role* role = rider.asRole()) {
        role->setIgnoreDetect(ignore);
    }
}

void PoolRide::swingLimbs(Role& role) {
    for (RolePart* head : {&role.socket(Role::OnHead), role._backHead.get()}) {
        head->line({nod(5), nod(-5), nod(0)});
    }
    for (const int leg : {Role::LeftLeg, Role::RightLeg}) {
        swing(role.part(leg), -30, -10);
    }
    for (const int arm : {Role::LeftArm, Role::RightArm}) {
        swing(role.part(arm), -10, 10);
    }
    for (const int hand : {Role::LeftHand, Role::RightHand}) {
        swing(role.socket(hand), -10, 10);
    }
}

}  // namespace daytrip::parkwater
